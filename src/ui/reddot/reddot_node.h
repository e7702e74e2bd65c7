#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/graph/graph_node.h"

// One place in a ReddotGraph. Counts are never negative and stop at the largest int. A leaf that is
// reached by two paths counts once for each. The empty tag stands for "__undefined__".
class ReddotNode : public Engine::GraphNode {
public:
    enum class LifeType { E_NORMAL, E_ONCE_DAY, E_ONCE_LOGIN };
    friend const char* EnumNames(LifeType) { return "E_NORMAL E_ONCE_DAY E_ONCE_LOGIN"; }

    // Takes whether the dot shows, and its count.
    using Listener = Engine::Delegate<bool, int>;

    std::string key;
    int numberKey = 0;                       // an id if above 0
    LifeType lifeType = LifeType::E_NORMAL;  // for game code
    std::string parent, child;               // they only declare the ports

    Engine::Event<bool, int> activeListeners;  // of the total

    static void Describe(Engine::Fields<ReddotNode>& fields);

    bool IsLeafNode() const { return _isLeaf; }
    int TotalCount() const { return totalCount; }

    // A new listener is called at once, and then at each change.
    void Subscrible(const Listener& listener);
    void UnSubscrible(const Listener& listener) { activeListeners.Remove(listener); }
    void SubscribleTag(std::string_view tagName, const Listener& listener);
    void UnSubscribleTag(std::string_view tagName, const Listener& listener);

    // For leaves; any other node logs an error. `reset` sets the count to `delta` instead of
    // adding.
    void Mark(int delta, std::string_view tagName, bool reset);
    void ClearTag(std::string_view tagName);
    void ClearAllTag();

    void PrintAllData() const;

    // The total, at any port.
    std::any GetValue(const Engine::Port&) const override { return totalCount; }

private:
    friend class ReddotGraph;

    class Tag {
    public:
        Tag(ReddotNode& owner, std::string_view tagName) : name(tagName), node(owner) {}

        const std::string name;
        Engine::Event<bool, int> activeListeners;

        int Count() const { return count; }
        void SetCount(int value);

    private:
        ReddotNode& node;
        int count = 0;
    };

    void DeclarePorts(Engine::Ports& ports) override;
    void Init() override;

    // Forgets the nodes joined to this one that are not in `tree`; a node that had children stays
    // one that has.
    void KeepOnly(const std::unordered_set<const ReddotNode*>& tree);

    Tag& GetTag(std::string_view tagName);
    void SetTotalCount(int value);
    int CalcTotalCount() const;
    int CalcTagCount(std::string_view tagName);

    std::vector<ReddotNode*> children, parents;
    bool _isLeaf = true;
    std::list<Tag> tagInfos;  // a listener may add one while another is in use
    int totalCount = 0;
};
