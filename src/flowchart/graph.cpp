/*
 * Ties a graph to its processor and passes Reset and Stop on to its flowchart nodes.
 */
#include "flowchart/graph.h"

#include <algorithm>

namespace Flowcharts {

void Graph::Init(GraphProcessor& processor) {
    Processor = &processor;
    Enable();
}

void Graph::Reset() {
    TellEveryNode(&Node::Reset);
}

void Graph::Stop() {
    TellEveryNode(&Node::Stop);
}

bool Graph::CanRunInEditorMode() const {
    return std::all_of(Nodes().begin(), Nodes().end(), [](const auto& entry) {
        // A node of another kind fails the cast and makes the answer false.
        const auto* node = dynamic_cast<const Node*>(entry.get());
        return node && node->CanRunInEditorMode();
    });
}

void Graph::TellEveryNode(void (Node::*operation)()) {
    // An operation may let go of the graph, which must outlive this loop.
    const auto keepAlive = shared_from_this();
    for (Node* node : NodesOf<Node>()) (node->*operation)();
}

}  // namespace Flowcharts
