#pragma once

#include "engine/graph/node_graph.h"
#include "flowchart/node.h"

namespace Flowcharts {

class GraphProcessor;

// A ".flowchart" asset. Its nodes hold the state of the run, so one processor plays it at a time.
// Nodes that are not Flowcharts::Node may supply values, but are never run.
class Graph : public Engine::NodeGraph {
public:
    GraphProcessor* Processor = nullptr;  // null again once that processor is destroyed

    // Hands the graph to a processor, and makes every node READY without an event.
    void Init(GraphProcessor& processor);

    // Every node, in order.
    void Reset();
    void Stop();

    // Whether every node is a flowchart node that can.
    bool CanRunInEditorMode() const;

private:
    void TellEveryNode(void (Node::*operation)());
};

}  // namespace Flowcharts
