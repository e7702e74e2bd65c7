#pragma once

// Node graphs.
//
// A graph is an asset: an ordered list of nodes, joined by edges between named and typed ports. The
// engine gives it no meaning. A library derives its own graph and its kinds of node, as flowcharts
// and the red-dot tree do, and registers them:
//
//     RegisterGraphAsset<Circuit>(".circuit");
//     RegisterGraphNode<Gate>();
//
// Everything is checked when the file is loaded (see docs/formats/graphs.md), and the nodes and
// edges never change afterwards, so they can be walked while game code runs. Edges may form cycles.
// Nothing here recurses, however long a chain is. Main thread only.

#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/asset.h"
#include "engine/graph/graph_node.h"

namespace Engine {

// Always owned by a shared_ptr.
class NodeGraph : public Asset, public std::enable_shared_from_this<NodeGraph> {
public:
    // Throws a FormatError that names the file and the node.
    template <std::derived_from<NodeGraph> T = NodeGraph>
    static std::shared_ptr<T> Read(const JsonReader& json) {
        auto graph = std::make_shared<T>();
        graph->NodeGraph::Load(json);
        return graph;
    }

    NodeGraph() = default;
    NodeGraph(const NodeGraph&) = delete;
    NodeGraph& operator=(const NodeGraph&) = delete;
    ~NodeGraph() override;

    // In the order of the file.
    std::span<const std::shared_ptr<GraphNode>> Nodes() const { return _nodes; }

    // Those of them that are a T.
    template <class T>
    std::vector<T*> NodesOf() const {
        std::vector<T*> found;
        for (const auto& node : _nodes) {
            if (T* match = dynamic_cast<T*>(node.get())) found.push_back(match);
        }
        return found;
    }

    // The node of that id if it is a T, or none.
    template <class T = GraphNode>
    Ref<T> Find(std::string_view id) const {
        const auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : dynamic_cast<T*>(found->second);
    }

    // Off at first. Enabling calls every node's Enable, also when the graph was enabled already.
    bool IsEnabled() const { return _enabled; }
    void Enable();
    void Disable() { _enabled = false; }

private:
    friend class GraphReader;

    void Load(const JsonReader& json);
    void AssignComputeOrder();

    std::vector<std::shared_ptr<GraphNode>> _nodes;
    std::unordered_map<std::string_view, GraphNode*> _byId;
    bool _enabled = false;
};

// Makes files with that extension load as a T.
template <std::derived_from<NodeGraph> T>
void RegisterGraphAsset(const std::string& extension) {
    RegisterAssetLoader(
        extension, [](const AssetFile& file) { return NodeGraph::Read<T>(file.Parse().Root()); });
}

}  // namespace Engine
