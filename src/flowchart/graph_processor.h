#pragma once

// Flowcharts: the scripts of plots, tutorials and battles.
//
// A flowchart says what happens in which order; the game code says how. It makes a processor for a
// graph, gives each action node an adapter, and runs it:
//
//     _processor = std::make_unique<GraphProcessor>(assets.Load<Graph>("Intro.flowchart"));
//     for (PlotUI* line : _processor->Graph()->NodesOf<PlotUI>()) {
//         line->NodeAdapter = std::make_shared<PlotAdapter>();
//         line->NodeAdapter->Bind(line);
//     }
//     _processor->FinishHandler = {this, &Story::OnPlotOver};
//     _processor->Run();
//
// A node that finishes only queues its successors, and the processor runs the queue step by step,
// so a chain of any length uses no more stack than one node. Any adapter or handler may stop,
// reset, rerun or destroy the processor and let go of the graph. Main thread only.
//
// The kinds of node are in nodes/, and the file format in docs/formats/graphs.md.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/transform.h"
#include "flowchart/graph.h"

namespace Flowcharts {

// Plays one graph. Destroying it ends the run without telling anyone.
class GraphProcessor {
public:
    // Called with the graph's name by every Stop, but for one that it makes itself.
    Engine::Delegate<const std::string&> FinishHandler;

    // The nodes of the next step.
    std::vector<Node*> WaitProcessNodes;

    bool Running = false;

    // Makes every node READY and queues the first ones. Throws ArgumentError without a graph.
    explicit GraphProcessor(std::shared_ptr<Flowcharts::Graph> graph);
    GraphProcessor(const GraphProcessor&) = delete;
    GraphProcessor& operator=(const GraphProcessor&) = delete;
    ~GraphProcessor();

    const std::shared_ptr<Flowcharts::Graph>& Graph() const { return _graph; }
    const std::string& Name() const { return _graph->name; }
    bool CanRunInEditorMode() const { return _graph->CanRunInEditorMode(); }

    // Queues the Start nodes in place of what is queued; without any, the nodes without inputs.
    void UpdateComputeOrder();

    // Steps from the first nodes for as long as any are queued, then returns and goes on looking at
    // the queue every 30 ms. An exception from a step ends that and changes nothing else, Running
    // included; it is reported as an unobserved failure.
    void Run();

    // Processes the queued nodes, the last first. What they queue waits for the next step.
    void Step();

    // Both end the run and the step in progress, and drop waiting delays. Neither interrupts an
    // adapter's action. After Reset, the graph can be Run again.
    void Stop();
    void Reset();

    void Destroy() { Stop(); }
    void Finish() {}

    // The scene object named after the graph, made if there is none, for adapters to build under.
    Engine::Ref<Engine::Transform> Root();

private:
    struct Control;

    static Engine::Task<> Loop(std::shared_ptr<Control> control);
    void EndRun();

    const std::shared_ptr<Flowcharts::Graph> _graph;
    const std::shared_ptr<Control> _control;
    Engine::Ref<Engine::Transform> root;
};

}  // namespace Flowcharts
