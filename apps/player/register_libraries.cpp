#include "player/register_libraries.h"

#include "battle/register_types.h"
#include "debug/register_types.h"
#include "engine/register_types.h"
#include "flowchart/register_types.h"
#include "startup/register_types.h"
#include "tween/register_types.h"
#include "ui/register_types.h"

namespace Host {

// A line for each library, after those it depends on; CMakeLists.txt links the same ones.
void RegisterLibraries() {
    Engine::RegisterTypes();
    Quenmar::RegisterFlowchartTypes();
    Quenmar::RegisterTweenTypes();
    Quenmar::RegisterUiTypes();
    Quenmar::RegisterStartupTypes();
    Quenmar::RegisterBattleTypes();
    Quenmar::RegisterDebugTypes();
}

}  // namespace Host
