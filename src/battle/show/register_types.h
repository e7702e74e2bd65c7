#pragma once

namespace Quenmar {

// Called by RegisterBattleTypes.
void RegisterShowTypes();

}  // namespace Quenmar
