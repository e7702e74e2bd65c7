#pragma once

#include <string_view>
#include <vector>

#include "engine/graph/node_graph.h"

namespace Engine {

// Fills an empty graph with the nodes and edges of a file. For this folder only.
class GraphReader {
public:
    GraphReader(NodeGraph& graph, const JsonReader& json) : _graph(graph), _json(json) {}

    void Read();

private:
    void ReadNode(const JsonReader& entry);
    void ReadEdge(const JsonReader& entry) const;
    Port& ReadEnd(const JsonReader& end, std::vector<Port> Ports::*side,
                  std::string_view sideName) const;

    NodeGraph& _graph;
    const JsonReader& _json;
};

}  // namespace Engine
