/*
 * Registers the flowchart asset type and then the node kinds by compile-time type lists, so a new
 * kind also needs an entry in one of the lists in RegisterKinds.
 */
#include "flowchart/register_types.h"

#include "flowchart/graph.h"
#include "flowchart/nodes/checkers.h"
#include "flowchart/nodes/control.h"
#include "flowchart/nodes/gameplay.h"
#include "flowchart/nodes/guides.h"
#include "flowchart/nodes/plot_ui.h"
#include "flowchart/nodes/presentation.h"
#include "flowchart/nodes/views.h"

namespace Flowcharts {
namespace {

// The comma fold makes one call per kind, from left to right: Register<Start, End>() registers
// Start, then End.
template <class... Kinds>
void Register() {
    (Engine::RegisterGraphNode<Kinds>(), ...);
}

// The using directive lets kinds declared in Checker be listed without a prefix.
void RegisterKinds() {
    using namespace Checker;
    Register<Start, End, OutputAny, InputAll, Delay, Comparison, IfConditional>();
    Register<OpenUI, CloseUI, Active, MoveUI, Jump, RoamMainCity>();
    Register<BlackMask, CreateImage, CreatePrefab, CreateSkeleton, PlayAnimation, PreloadImage,
             Shake, Sound>();
    Register<FireEvent, WaitEvent, FinishBranch, GodFighting, OpenFormationPanel, StopFighting,
             WaitBattleEnd>();
    Register<GuideUI, GuideDirty, GuideFormation, GuideTrigger, SwallowTouch>();
    Register<PlotUI>();
    Register<BattleResult, CheckFormation, GeneralCheck, GhoulRoad, HeroLevel, UICheck>();
}

}  // namespace
}  // namespace Flowcharts

void Quenmar::RegisterFlowchartTypes() {
    Engine::RegisterGraphAsset<Flowcharts::Graph>(".flowchart");
    Flowcharts::RegisterKinds();
}
