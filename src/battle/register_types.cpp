#include "battle/register_types.h"

#include "battle/action/register_types.h"
#include "battle/panel/register_types.h"
#include "battle/show/register_types.h"

// Each topic registers its own types, after those it builds on.
void Quenmar::RegisterBattleTypes() {
    RegisterActionTypes();
    RegisterPanelTypes();
    RegisterShowTypes();
}
