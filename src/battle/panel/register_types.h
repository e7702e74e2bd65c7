#pragma once

namespace Quenmar {

// Called by RegisterBattleTypes.
void RegisterPanelTypes();

}  // namespace Quenmar
