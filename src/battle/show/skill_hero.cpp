/*
 * Ties a figure's scene object to the skeleton found in it. A figure without a skeleton still
 * keeps its object and id, and the later calls pass over the missing graphic.
 */
#include "battle/show/skill_hero.h"

namespace Quenmar::BattleSkill {

using namespace Engine;

namespace {
constexpr const char* kIdle = "idle";
}

void SkillHero::AfterCreated(const Ref<SceneObject>& go, int heroId) {
    GO = go;
    HeroId = heroId;
    FigureGraphic = go ? go->GetComponentInChildren<SkeletonGraphic>() : nullptr;
    if (!FigureGraphic) return;

    FigureGraphic->raycastTarget = false;
    FigureGraphic->SetUseClipping(false);
    if (const auto& data = FigureGraphic->Data()) data->defaultMix = 0;
    // Looked up first, so a skeleton without this clip is left as it came.
    if (FigureGraphic->FindAnimation(kIdle)) FigureGraphic->SetAnimation(0, kIdle, true);
}

void SkillHero::Dispose() {
    Destroy(GO);
    GO = nullptr;
    FigureGraphic = nullptr;
}

void SkillHero::SetTimeScale(float timeScale) const {
    if (FigureGraphic) FigureGraphic->timeScale = timeScale;
}

}  // namespace Quenmar::BattleSkill
