#pragma once

#include <any>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/scene_object.h"

namespace Quenmar::BattleSkill {

// What an opener hands to a panel, such as the skill record that a show panel stages.
using PanelArgs = std::vector<std::any>;

// A panel: a plain object that owns one view for one open and close.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual void Open(const Engine::Ref<Engine::SceneObject>& obj, const PanelArgs& args) = 0;

    // `cb` runs whether or not there was anything to close.
    virtual void Close(Engine::Delegate<> cb) = 0;

    // Destroys the view whatever state the panel is in.
    virtual void ForceClose() = 0;
};

}  // namespace Quenmar::BattleSkill
