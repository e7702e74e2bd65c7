#pragma once

#include <vector>

#include "engine/scene/rect_transform.h"

namespace Quenmar::BattleSkill {

// The damage and cure tips of a show. Each new tip pushes the earlier ones up, and steps aside from
// the one before it, so that a burst of hits stays readable.
class DamageTips {
public:
    // A copy of the inactive template `tipTemplate`, beside it, over `figure`. `isLeft` keeps the
    // figure's x; otherwise it is mirrored. A cure tip shows its cure text, a damage tip its damage
    // text.
    void Show(const Engine::Ref<Engine::RectTransform>& tipTemplate,
              const Engine::SceneObject& figure, bool isLeft, bool isCure);

    // Hides the template and destroys every tip.
    void Clear(const Engine::Ref<Engine::RectTransform>& tipTemplate);

    // Oldest first; those destroyed meanwhile test false.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Effects() const { return _effects; }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _effects;
};

}  // namespace Quenmar::BattleSkill
