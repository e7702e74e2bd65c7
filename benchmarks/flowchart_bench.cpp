// What a node costs to load, run and free in a long chain, against a short one. Goal: 2 at most.

#include <algorithm>
#include <cstdint>
#include <string>

#include "flowchart/graph_processor.h"
#include "flowchart/register_types.h"
#include "support/ratio.h"

namespace {

using namespace Flowcharts;

constexpr int kLong = 100'000;
constexpr int kShort = 1'000;
constexpr int kRounds = 7;

// Where on the stack the adapters of a run were called.
struct StackSpan {
    // The span starts inside out, so the first adapter to run sets both ends.
    std::uintptr_t low = UINTPTR_MAX;
    std::uintptr_t high = 0;
};

class InstantAdapter : public NodeAdapter {
public:
    explicit InstantAdapter(StackSpan& span) : _span(span) {}

    void Execute() override {
        // Shows how deep this call lies. If finishing a node ran the next one from within, the
        // span would widen with every node; run from a loop, it stays narrow.
        const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        _span = {std::min(_span.low, frame), std::max(_span.high, frame)};
        // Finishing at once leaves only the graph's own work to be timed.
        node->SetFinish();
    }

private:
    StackSpan& _span;
};

// Each node's "executes" leads to the next one's "executed": a length of 3 gives the nodes 0, 1
// and 2 and the edges 0 to 1 and 1 to 2.
std::string Chain(int length) {
    std::string nodes = R"({"id": "0", "kind": "Flowcharts::Sound"})";
    std::string edges;
    for (int index = 1; index < length; ++index) {
        nodes += fmt::format(R"(,{{"id": "{}", "kind": "Flowcharts::Sound"}})", index);
        edges += fmt::format(R"({}{{"from": "{}.executes", "to": "{}.executed"}})",
                             index > 1 ? "," : "", index - 1, index);
    }
    return fmt::format(R"({{"nodes": [{}], "edges": [{}]}})", nodes, edges);
}

// The bytes by which the stack grew along the chain.
std::uintptr_t LoadAndRun(const std::string& text) {
    // The processor is local, so each timed call covers parsing the text and freeing the graph as
    // well as the run.
    GraphProcessor processor(Graph::Read<Graph>(Engine::JsonDocument(text, {"Chain"}).Root()));
    const std::vector<Node*> nodes = processor.Graph()->NodesOf<Node>();
    StackSpan span;
    for (Node* node : nodes) {
        node->NodeAdapter = std::make_shared<InstantAdapter>(span);
        node->NodeAdapter->Bind(node);
    }
    processor.Run();
    // A chain that stopped early would pass for a fast one.
    if (!nodes.back()->CheckFinish()) throw Engine::Error("The chain did not run to its end");
    return span.high - span.low;
}

}  // namespace

int main() {
    Quenmar::RegisterFlowchartTypes();
    const std::string longChain = Chain(kLong);
    const std::string shortChain = Chain(kShort);

    std::uintptr_t growth = 0;
    const Bench::Timings timings = Bench::Compare(
        kRounds, [&] { growth = LoadAndRun(longChain); },
        [&] {
            // Runs 100 chains of 1,000, as many nodes as the long chain has, so the ratio compares
            // the cost of one node.
            for (int nodes = 0; nodes < kLong; nodes += kShort) LoadAndRun(shortChain);
        });
    Bench::Report("flowchart", timings,
                  fmt::format("one chain of {} nodes (stack growth {} bytes) to {} chains of {}",
                              kLong, growth, kLong / kShort, kShort));
}
