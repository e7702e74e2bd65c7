#pragma once

// Red dots.
//
// The counts behind the red dots of the menus are a graph asset (see docs/formats/graphs.md) with a
// node for each place. Counts are marked on leaves, split by free tags, and every other node shows
// the sum of the leaves below it, per tag and in total:
//
//     tree->Init();
//     tree->Subscrible("menu", {this, &Menu::ShowDot});
//     tree->Mark("mail", 3, "unread", true);
//
// A mark calls every listener up to the roots before it returns: first those of its tag, from the
// leaf upwards, then those of the totals. A listener may mark again; each may then hear a count
// twice, but always hears the newest last. Counts live only in memory.

#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graph/node_graph.h"
#include "ui/reddot/reddot_node.h"

class ReddotGraph : public Engine::NodeGraph {
public:
    // A node's key or its id. An operation on an unknown key logs an error; one on an unknown id
    // does nothing at all.
    using Place = std::variant<std::string_view, int>;
    using Listener = ReddotNode::Listener;

    // Call it before anything else. Throws a FormatError for a node of another kind, a repeated key
    // or id, or a cycle. The tree then ends before that node: what lies beyond is not found, and
    // adds to no count.
    void Init();

    // See ReddotNode for each of these.
    void Subscrible(Place place, const Listener& listener);
    void UnSubscrible(Place place, const Listener& listener);
    void SubscribleTag(Place place, std::string_view tag, const Listener& listener);
    void UnSubscribleTag(Place place, std::string_view tag, const Listener& listener);
    void ClearTag(Place place, std::string_view tag);
    void ClearAllTag(Place place);
    void Mark(Place place, int delta, std::string_view tag, bool reset);

    // Sets the tag's count to 1 or 0.
    void Mark(Place place, std::same_as<bool> auto state, std::string_view tag = {}) {
        Mark(place, state ? 1 : 0, tag, true);
    }

    // Clears every count. The listeners stay.
    void Reset();

    void PrintAllData() const;

    // Both log an error and give none for a node that is not there.
    Engine::Ref<ReddotNode> GetNodeByKey(std::string_view key) const;
    Engine::Ref<ReddotNode> GetNodeById(int id) const;

    // On false, the result is empty or 0.
    bool FindKey(int id, std::string& key) const;
    bool FindId(std::string_view key, int& id) const;

private:
    void Enter(const Engine::GraphNode& node);
    [[noreturn]] void Refuse(const Engine::GraphNode& node, std::string_view reason) const;
    void CutAtTheEnd();
    Engine::Ref<ReddotNode> NodeAt(Place place) const;

    // The nodes of the tree: all of them, unless Init refused one.
    std::span<const std::shared_ptr<Engine::GraphNode>> Tree() const;
    std::vector<ReddotNode*> TreeNodes() const;

    std::map<std::string, int, std::less<>> keyMap;
    std::map<int, std::string> idMap;
    std::size_t _treeSize = std::numeric_limits<std::size_t>::max();
};
