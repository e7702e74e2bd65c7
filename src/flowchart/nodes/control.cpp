/*
 * Steers a run without help from game code: nodes here finish at once, when their inputs are done,
 * or after a wait. Results and choices are settled before Finish, because that is where the
 * successors are asked for. Delay alone keeps something going between calls, a wait tied to the
 * stop source in _wait.
 */
#include "flowchart/nodes/control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils/random_helper.h"
#include "engine/base/scheduler.h"
#include "flowchart/graph_processor.h"

namespace Flowcharts {
namespace {

// Truncates: 0.5 gives 500, 0.0004 gives 0. Not-a-number fails the test and gives 0. The cap
// matters because converting a float too large for the integer is undefined; infinity ends up at
// about 1e15.
std::int64_t WholeMilliseconds(float seconds) {
    constexpr float kForever = 1e15f;  // and still far from what the result can hold
    return seconds > 0 ? static_cast<std::int64_t>(std::min(seconds * 1000, kForever)) : 0;
}

bool Compare(CompareFunction function, float a, float b) {
    // The smallest float above 0, so a difference lies below it only when it is 0 itself.
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    switch (function) {
        case CompareFunction::Less: return a < b;
        case CompareFunction::Equal: return std::abs(a - b) < kEpsilon;
        case CompareFunction::LessEqual: return a <= b;
        case CompareFunction::Greater: return a > b;
        case CompareFunction::NotEqual: return std::abs(a - b) > kEpsilon;
        case CompareFunction::GreaterEqual: return a >= b;
        case CompareFunction::Always: return true;
        // Disabled and Never end here, as does a value outside the enum.
        default: return false;
    }
}

}  // namespace

// If a handler or the adapter resets the node, neither Compute nor Finish runs for the old run. An
// adapter here should not call SetFinish, since Finish follows anyway and would queue the
// successors again.
void InstantNode::Execute() {
    if (!StillInRunAfter([this] { Node::Execute(); })) return;
    Compute();
    Finish();
}

void End::Finish() {
    // The base finish comes first, so finish handlers run before the processor stops. If one
    // resets the node, the processor is left running.
    if (!StillInRunAfter([this] { Node::Finish(); })) return;
    if (const auto graph = Graph(); graph && graph->Processor) graph->Processor->Stop();
}

std::vector<Node*> OutputAny::GetOutputExecutedNodes() const {
    // Draws anew at each call, so two calls may disagree. A successor on two edges is one
    // candidate, not two.
    return Utils::RandomHelper::RandomList(Node::GetOutputExecutedNodes(), 1, true);
}

// Each input that finishes queues this node again. With inputs A and B, A's finish brings it here
// and it returns, still READY; B's finish lets it through. It goes straight to FINISH, so Process
// ignores entries left in the queue. With no inputs it finishes at once.
void InputAll::Execute() {
    for (const GraphNode* input : InputNodes()) {
        const auto* node = dynamic_cast<const Node*>(input);
        if (node && !node->CheckFinish()) return;
    }
    Finish();
}

void Delay::Describe(Engine::Fields<Delay>& fields) {
    fields.Add("delayTime", &Delay::delayTime);
}

void Delay::Reset() {
    // Dropped before the base call, whose handlers may start a new wait that must survive.
    DropWait();
    Node::Reset();
}

void Delay::Stop() {
    DropWait();
    Node::Stop();
}

void Delay::Enable() {
    DropWait();
    Node::Enable();
}

void Delay::Execute() {
    DropWait();
    // A stop request cannot be taken back, so a new wait needs a new source.
    _wait = std::stop_source();
    const std::stop_token dropped = _wait.get_token();  // first, since the adapter may drop it
    Node::Execute();
    FinishLater(this, dropped).Forget();
}

// Static, so that a long wait does not keep the node and its adapter in memory.
Engine::Task<> Delay::FinishLater(Engine::Ref<Delay> node, std::stop_token dropped) {
    // delayTime is read before the wait begins; changing it later does not alter this wait.
    co_await Engine::Delay(WholeMilliseconds(node->delayTime), dropped);
    // Tested again because the node may have gone during the wait.
    if (node) node->SetFinish();
}

void Comparison::Describe(Engine::Fields<Comparison>& fields) {
    fields.Add("inA", &Comparison::inA);
    fields.Add("inB", &Comparison::inB);
    fields.Add("compared", &Comparison::compared);
    fields.Add("compareFunction", &Comparison::compareFunction);
    fields.Add("useConstA", &Comparison::useConstA);
    fields.Add("floatAValue", &Comparison::floatAValue);
    fields.Add("useConstB", &Comparison::useConstB);
    fields.Add("floatBValue", &Comparison::floatBValue);
}

void Comparison::DeclarePorts(Engine::Ports& ports) {
    Node::DeclarePorts(ports);
    ports.Input("inA", inA, "In A");
    ports.Input("inB", inB, "In B");
    ports.Output("compared", compared, "Out");
}

// A constant wins over whatever is connected. The operands used are written back to inA and inB:
// with useConstA, floatAValue 3, inB 5 and Less, inA becomes 3 and compared true.
void Comparison::Compute() {
    const auto operand = [this](const char* input, float kept, bool useConstant, float constant) {
        if (useConstant) return constant;
        ReadInput(input, kept);
        return kept;
    };
    inA = operand("inA", inA, useConstA, floatAValue);
    inB = operand("inB", inB, useConstB, floatBValue);
    compared = Compare(compareFunction, inA, inB);
}

void IfConditional::Describe(Engine::Fields<IfConditional>& fields) {
    fields.Add("condition", &IfConditional::condition);
    fields.Add("compareOperator", &IfConditional::compareOperator);
}

void IfConditional::DeclarePorts(Engine::Ports& ports) {
    Branch::DeclarePorts(ports);
    ports.Input("condition", condition, "Condition");
}

// Skips Node::Execute, so the state goes from READY straight to FINISH. The input is read first
// because Finish chooses the output by it.
void IfConditional::Execute() {
    ReadInput("condition", condition);
    Finish();
}

}  // namespace Flowcharts
