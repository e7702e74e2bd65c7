// Reads a flowchart: it is refused with a FormatError, or it can be played without hanging.

#include <cstdint>

#include "engine/scene/frame.h"
#include "flowchart/graph_processor.h"
#include "flowchart/register_types.h"

using namespace Flowcharts;

namespace {

// Null stands for a refused input. Only a FormatError counts as a refusal; another exception
// leaves the function and ends the fuzzing run.
std::shared_ptr<Graph> Read(std::string_view text) {
    try {
        return Graph::Read<Graph>(Engine::JsonDocument(text, {"fuzz.flowchart"}).Root());
    } catch (const Engine::FormatError&) {
        return nullptr;
    }
}

void Play(const std::shared_ptr<Graph>& graph) {
    constexpr int kRounds = 8;
    GraphProcessor processor(graph);
    processor.Run();
    // The rounds are limited because a graph may lead back to itself. In each, the waiting nodes
    // are finished and a frame of one second lets the processor take up what they queued.
    for (int round = 0; round < kRounds; ++round) {
        for (Node* node : graph->NodesOf<Node>()) {
            if (node->Transition() == ETransition::EXECUTE) node->SetFinish();
        }
        Engine::Frame::Run(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quenmar::RegisterFlowchartTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto graph = Read(Engine::AsText({data, size}))) Play(graph);
    // Runs for refused inputs too, so that each input begins without leftovers of the last.
    Engine::Frame::Shutdown();
    return 0;
}
