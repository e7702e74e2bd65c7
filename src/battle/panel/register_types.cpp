/*
 * Registers the show panel's component type with the engine under RegisterPanelTypes.
 */
#include "battle/panel/register_types.h"

#include "battle/panel/skill_show_panel_mono.h"

namespace Quenmar {

void RegisterPanelTypes() {
    Engine::RegisterComponent<BattleSkill::SkillShowPanelMono>();
}

}  // namespace Quenmar
