/*
 * Registers the skill show player with the engine's component system.
 */
#include "battle/show/register_types.h"

#include "battle/show/play_skill_show.h"

void Quenmar::RegisterShowTypes() {
    Engine::RegisterComponent<BattleSkill::PlaySkillShow>();
}
