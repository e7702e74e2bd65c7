#include "engine/graph/node_graph.h"

#include "engine/graph/graph_reader.h"

namespace Engine {

NodeGraph::~NodeGraph() {
    for (const auto& node : _nodes) node->MarkDestroyed();
}

void NodeGraph::Enable() {
    _enabled = true;
    for (const auto& node : _nodes) node->Enable();
}

void NodeGraph::Load(const JsonReader& json) {
    GraphReader(*this, json).Read();
    AssignComputeOrder();
    for (const auto& node : _nodes) node->Init();
}

// Numbers the nodes without inputs first, then each node once all that lead to it have a number.
// What is left lies on or behind a cycle, and follows in the order of the file.
void NodeGraph::AssignComputeOrder() {
    std::vector<GraphNode*> ordered;
    std::vector<std::size_t> awaitedEdges(_nodes.size());
    for (int index = 0; const auto& node : _nodes) {
        node->_computeOrder = index;  // for now, its place in `awaitedEdges`
        for (const Port& input : node->Inputs()) awaitedEdges[index] += input.Connections().size();
        if (awaitedEdges[index++] == 0) ordered.push_back(node.get());
    }
    for (std::size_t next = 0; next < ordered.size(); ++next) {
        for (const Port& output : ordered[next]->Outputs()) {
            for (const Port* input : output.Connections()) {
                GraphNode& successor = input->Node();
                if (--awaitedEdges[successor._computeOrder] == 0) ordered.push_back(&successor);
            }
        }
    }
    for (const auto& node : _nodes) {
        if (awaitedEdges[node->_computeOrder] > 0) ordered.push_back(node.get());
    }
    for (int order = 0; GraphNode * node : ordered) node->_computeOrder = order++;
}

}  // namespace Engine
