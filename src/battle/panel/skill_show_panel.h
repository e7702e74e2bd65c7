#pragma once

#include <memory>

#include "battle/panel/panel.h"
#include "battle/panel/skill_show_panel_mono.h"

namespace Quenmar::BattleSkill {

class SkillData;

// The panel on which a skill show is staged. Its view, "SkillShow", carries the stage's references
// in a SkillShowPanelMono.
class SkillShowPanel : public Panel {
public:
    SkillShowPanel();

    // Empty until the panel is open, or when the view lacks one.
    const Engine::Ref<SkillShowPanelMono>& Mono() const { return _mono; }

    // The first argument, when it is a std::shared_ptr<SkillData>, is the skill shown. The stage's
    // sort list starts empty.
    void Enter(const Engine::Ref<Engine::SceneObject>& obj, const PanelArgs& args) override;

    // Sorts `tr` at the stage's order plus `offset`, at once. A transform that is missing or not
    // active is left alone; one already listed is updated in place.
    void AddSort(int offset, const Engine::Ref<Engine::Transform>& tr, bool isUI);

private:
    Engine::Ref<SkillShowPanelMono> _mono;
    std::shared_ptr<SkillData> _skillData;
};

}  // namespace Quenmar::BattleSkill
