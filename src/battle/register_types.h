#pragma once

namespace Quenmar {

// Makes the skill show, the skill controller and their components loadable.
void RegisterBattleTypes();

}  // namespace Quenmar
