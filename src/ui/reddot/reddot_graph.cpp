/*
 * Checks the nodes of a red-dot graph, keeps tables between keys and ids, and passes operations on
 * a place to the node found there. Init walks the nodes in order, and Enter either records a node
 * or throws; _treeSize counts those accepted and so bounds each later search through Tree. Counts
 * and listeners live in the nodes themselves. Init must come first, because until then both tables
 * are empty and no id is found.
 */
#include "ui/reddot/reddot_graph.h"

#include <unordered_set>

#include "core/logs/log.h"

using namespace Engine;
using Framework::Log::Reddot;

void ReddotGraph::Init() {
    keyMap.clear();
    idMap.clear();
    _treeSize = 0;
    try {
        for (const auto& node : Nodes()) {
            Enter(*node);
            // Counted only after Enter returns, so a refused node and those after it stay outside:
            // if the fourth node throws, _treeSize is 3.
            ++_treeSize;
        }
    } catch (const FormatError&) {
        // Done before the exception leaves, so a caller that catches it has a tree whose nodes no
        // longer point beyond its end.
        CutAtTheEnd();
        throw;
    }
}

void ReddotGraph::Enter(const GraphNode& node) {
    // Every check comes before the first emplace, so a refused node leaves no entry in either
    // table.
    const auto* dot = dynamic_cast<const ReddotNode*>(&node);
    if (!dot) Refuse(node, "is not a ReddotNode");
    if (keyMap.contains(dot->key)) Refuse(node, fmt::format("repeats the key \"{}\"", dot->key));
    // A node without an id above 0 goes into keyMap alone, so many nodes may share 0.
    const bool hasId = dot->numberKey > 0;
    if (hasId && idMap.contains(dot->numberKey)) {
        Refuse(node, fmt::format("repeats the id {}", dot->numberKey));
    }
    // Counts are summed by recursion through the children, which ends only if the tree has no
    // cycle.
    for (const GraphNode* parent : node.InputNodes()) {
        if (parent->ComputeOrder() >= node.ComputeOrder()) Refuse(node, "lies on or below a cycle");
    }
    keyMap.emplace(dot->key, dot->numberKey);
    if (hasId) idMap.emplace(dot->numberKey, dot->key);
}

void ReddotGraph::Refuse(const GraphNode& node, std::string_view reason) const {
    throw FormatError(fmt::format("Red-dot tree \"{}\": node \"{}\" {}", name, node.Id(), reason));
}

// Every edge within the tree runs from an earlier node in the order of computation to a later one,
// so the tree has no cycle once its edges to what lies beyond are gone.
void ReddotGraph::CutAtTheEnd() {
    std::unordered_set<const ReddotNode*> inTree;
    const std::vector<ReddotNode*> tree = TreeNodes();
    inTree.insert(tree.begin(), tree.end());
    for (ReddotNode* node : tree) node->KeepOnly(inTree);
}

std::span<const std::shared_ptr<GraphNode>> ReddotGraph::Tree() const {
    // Until Init runs, _treeSize is the largest size_t, and the smaller of the two then gives all
    // nodes.
    return Nodes().first(std::min(_treeSize, Nodes().size()));
}

std::vector<ReddotNode*> ReddotGraph::TreeNodes() const {
    std::vector<ReddotNode*> found;
    for (const auto& node : Tree()) {
        if (auto* dot = dynamic_cast<ReddotNode*>(node.get())) found.push_back(dot);
    }
    return found;
}

void ReddotGraph::Subscrible(Place place, const Listener& listener) {
    if (const auto node = NodeAt(place)) node->Subscrible(listener);
}

void ReddotGraph::UnSubscrible(Place place, const Listener& listener) {
    if (const auto node = NodeAt(place)) node->UnSubscrible(listener);
}

void ReddotGraph::SubscribleTag(Place place, std::string_view tag, const Listener& listener) {
    if (const auto node = NodeAt(place)) node->SubscribleTag(tag, listener);
}

void ReddotGraph::UnSubscribleTag(Place place, std::string_view tag, const Listener& listener) {
    if (const auto node = NodeAt(place)) node->UnSubscribleTag(tag, listener);
}

void ReddotGraph::ClearTag(Place place, std::string_view tag) {
    if (const auto node = NodeAt(place)) node->ClearTag(tag);
}

void ReddotGraph::ClearAllTag(Place place) {
    if (const auto node = NodeAt(place)) node->ClearAllTag();
}

void ReddotGraph::Mark(Place place, int delta, std::string_view tag, bool reset) {
    if (const auto node = NodeAt(place)) node->Mark(delta, tag, reset);
}

void ReddotGraph::Reset() {
    // A listener may drop the graph during a clear, while the loop still needs its nodes.
    const auto alive = shared_from_this();
    for (ReddotNode* node : TreeNodes()) {
        // Other nodes refuse to be cleared; their counts follow from the leaves below them.
        if (node->IsLeafNode()) node->ClearAllTag();
    }
}

void ReddotGraph::PrintAllData() const {
    for (const ReddotNode* node : TreeNodes()) node->PrintAllData();
}

Ref<ReddotNode> ReddotGraph::GetNodeByKey(std::string_view key) const {
    for (const auto& node : Tree()) {
        if (auto* dot = dynamic_cast<ReddotNode*>(node.get()); dot && dot->key == key) return dot;
    }
    Reddot().Exception(Error("there is no node which key is '" + std::string(key) +
                             "' in reddot tree，please add node to reddot tree or modify key"));
    return {};
}

Ref<ReddotNode> ReddotGraph::GetNodeById(int id) const {
    if (std::string key; FindKey(id, key)) return GetNodeByKey(key);
    Reddot().Exception(
        Error("there is no node which id is '{0}' in reddot tree，please add node to reddot tree "
              "or modify id",
              id));
    return {};
}

bool ReddotGraph::FindKey(int id, std::string& key) const {
    const auto found = idMap.find(id);
    key = found != idMap.end() ? found->second : "";
    return found != idMap.end();
}

bool ReddotGraph::FindId(std::string_view key, int& id) const {
    // A key without an id gives true and its stored number, such as 0, so only the returned bool
    // tells that a key is missing.
    const auto found = keyMap.find(key);
    id = found != keyMap.end() ? found->second : 0;
    return found != keyMap.end();
}

Ref<ReddotNode> ReddotGraph::NodeAt(Place place) const {
    if (const auto* key = std::get_if<std::string_view>(&place)) return GetNodeByKey(*key);
    std::string key;
    // FindKey logs nothing, which keeps an unknown id silent here, while GetNodeById reports it.
    return FindKey(std::get<int>(place), key) ? GetNodeByKey(key) : nullptr;
}
