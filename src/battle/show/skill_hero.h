#pragma once

#include "engine/base/maths.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/skeleton_graphic.h"

namespace Quenmar::BattleSkill {

// One of the two figures of a skill show.
class SkillHero {
public:
    Engine::Ref<Engine::SceneObject> GO;
    int HeroId = 0;

    // The world position right after placement: where figure events take it back to.
    Engine::Vector2 StartPos;

    // Empty for a figure without a skeleton.
    Engine::Ref<Engine::SkeletonGraphic> FigureGraphic;

    // Keeps the figure and readies its skeleton for the show: no pointer hits, no clipping, no
    // blending between clips, and idling when it can.
    void AfterCreated(const Engine::Ref<Engine::SceneObject>& go, int heroId);

    // Destroys the figure, if it is still there.
    void Dispose();

    // Of the skeleton, if there is one; 0 freezes it.
    void SetTimeScale(float timeScale) const;
};

}  // namespace Quenmar::BattleSkill
