/*
 * Makes the fields of the event and battle nodes known to the engine by name, and picks the way on
 * from a finished battle wait. The other kinds here keep Node's choice of successors.
 */
#include "flowchart/nodes/gameplay.h"

namespace Flowcharts {

using Engine::Fields;

void FireEvent::Describe(Fields<FireEvent>& fields) {
    fields.Add("eventType", &FireEvent::eventType);
    fields.Add("param", &FireEvent::param);
}

void WaitEvent::Describe(Fields<WaitEvent>& fields) {
    fields.Add("eventType", &WaitEvent::eventType);
    fields.Add("param", &WaitEvent::param);
}

void OpenFormationPanel::Describe(Fields<OpenFormationPanel>& fields) {
    fields.Add("battleType", &OpenFormationPanel::battleType);
    fields.Add("smallType", &OpenFormationPanel::smallType);
    fields.Add("param", &OpenFormationPanel::param);
}

void StopFighting::Describe(Fields<StopFighting>& fields) {
    fields.Add("isStop", &StopFighting::isStop);
    fields.Add("isJump", &StopFighting::isJump);
    fields.Add("param", &StopFighting::param);
}

void WaitBattleEnd::Describe(Fields<WaitBattleEnd>& fields) {
    fields.Add("eventType", &WaitBattleEnd::eventType);
    fields.Add("battleType", &WaitBattleEnd::battleType);
    fields.Add("parm", &WaitBattleEnd::parm);
    fields.Add("condition", &WaitBattleEnd::condition);
}

// At the initial -1, a node on two edges of "executes" is queued once. At 1 or 0 the choice passes
// to Branch, which takes "true" or "false" and queues such a node twice.
std::vector<Node*> WaitBattleEnd::GetOutputExecutedNodes() const {
    return condition < 0 ? DistinctNodesOn("executes") : Branch::GetOutputExecutedNodes();
}

}  // namespace Flowcharts
