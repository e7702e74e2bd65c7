#include "battle/panel/register_types.h"

#include "battle/panel/skill_show_panel_mono.h"
#include "battle/panel/ui_manager.h"

namespace Quenmar {

void RegisterPanelTypes() {
    Engine::RegisterComponent<BattleSkill::SkillShowPanelMono>();
    Engine::RegisterComponent<BattleSkill::UIManager>();
}

}  // namespace Quenmar
