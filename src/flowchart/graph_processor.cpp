/*
 * Plays a graph as a queue of steps: Run queues the first nodes and starts Loop, which calls Step
 * while nodes wait and pauses while none do. A run is ended by raising a run number; Loop and Step
 * compare it with the one they began with and quit once it differs. The number lives in a shared
 * Control, so it can still be read after game code has destroyed the processor.
 */
#include "flowchart/graph_processor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/scheduler.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene.h"
#include "flowchart/nodes/control.h"

namespace Flowcharts {
namespace {

constexpr int kIdleWaitMilliseconds = 30;

// Gives a flag a value until the result goes out of scope.
[[nodiscard]] auto SetForScope(bool& flag, bool value) {
    // Restores the earlier value rather than its opposite, so that nested scopes unwind correctly.
    return Engine::ScopeExit([&flag, before = std::exchange(flag, value)] { flag = before; });
}

}  // namespace

// What a call in progress looks at after game code has run, when the processor may be gone.
struct GraphProcessor::Control {
    GraphProcessor* processor;  // null once destroyed
    std::uint64_t run = 0;      // changes whenever a run ends
    bool stopping = false;
};

GraphProcessor::GraphProcessor(std::shared_ptr<Flowcharts::Graph> graph)
    : _graph(std::move(graph)), _control(std::make_shared<Control>(Control{this})) {
    if (!_graph) throw Engine::ArgumentError("A flowchart processor needs a graph");
    _graph->Init(*this);
    UpdateComputeOrder();
}

GraphProcessor::~GraphProcessor() {
    EndRun();
    // Loop tests the run number before it follows this pointer, so EndRun has to come first.
    _control->processor = nullptr;
    if (_graph->Processor == this) _graph->Processor = nullptr;
}

void GraphProcessor::UpdateComputeOrder() {
    if (!_graph->IsEnabled()) return;
    const std::vector<Start*> starts = _graph->NodesOf<Start>();
    WaitProcessNodes.assign(starts.begin(), starts.end());
    if (!starts.empty()) return;

    WaitProcessNodes = _graph->NodesOf<Node>();
    std::erase_if(WaitProcessNodes, [](const Node* node) { return !node->InputNodes().empty(); });
    // Step takes the last node first, so of the orders 1, 2 and 3, the node with 3 runs first.
    std::stable_sort(
        WaitProcessNodes.begin(), WaitProcessNodes.end(),
        [](const Node* a, const Node* b) { return a->ComputeOrder() < b->ComputeOrder(); });
}

void GraphProcessor::Run() {
    EndRun();
    UpdateComputeOrder();
    Running = true;

    // A run begun by the FinishHandler reports its own end, even if that comes at once.
    const auto control = _control;
    const auto newRun = SetForScope(control->stopping, false);
    Loop(control).Forget();
}

Engine::Task<> GraphProcessor::Loop(std::shared_ptr<Control> control) {
    const std::uint64_t run = control->run;
    while (control->run == run && control->processor->Running) {
        if (control->processor->WaitProcessNodes.empty()) {
            co_await Engine::Delay(kIdleWaitMilliseconds);
        } else {
            control->processor->Step();
        }
    }
}

void GraphProcessor::Step() {
    const auto keepAlive = _graph;
    const auto control = _control;
    const std::uint64_t run = control->run;
    // Leaves the queue empty for what these nodes add. If one of them ends the run, the rest of
    // the stack is dropped.
    std::vector<Node*> stack = std::exchange(WaitProcessNodes, {});
    for (; !stack.empty() && control->run == run; stack.pop_back()) stack.back()->RunProcess();
}

void GraphProcessor::Stop() {
    const auto graph = _graph;
    const auto control = _control;
    // A Stop made by a node or by the FinishHandler finds the flag set and stays silent, so the
    // outer Stop reports once.
    const bool isNested = control->stopping;
    const auto stopping = SetForScope(control->stopping, true);
    EndRun();
    graph->Stop();
    if (control->processor && !isNested) FinishHandler(graph->name);
}

void GraphProcessor::Reset() {
    EndRun();
    _graph->Reset();
}

void GraphProcessor::EndRun() {
    Running = false;
    ++_control->run;
}

Engine::Ref<Engine::Transform> GraphProcessor::Root() {
    // The object is looked up by name again whenever the stored reference is empty.
    if (!root) {
        const auto found = Engine::Scene::Find(Name());
        root = (found ? found : Engine::SceneObject::Create(Name()))->GetTransform();
    }
    return root;
}

}  // namespace Flowcharts
