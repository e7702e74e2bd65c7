/*
 * Keeps the counts of one node and carries each change up to the roots. Mark sets a leaf's tag
 * through Tag::SetCount, which tells its listeners and then does the same for that tag in each
 * parent; only after that does SetTotalCount climb with the totals. Parents are summed again from
 * the leaves, not adjusted by a difference. Listeners run in the middle of this and may mark, add
 * tags or drop the graph.
 */
#include "ui/reddot/reddot_node.h"

#include <limits>

#include "core/logs/log.h"

using namespace Engine;
using Framework::Log::Reddot;

namespace {

int ClampedSum(int count, int delta) {
    // Summed in 64 bits, so the addition cannot overflow: 2 and -5 give 0, and the largest int
    // plus 1 stays the largest int.
    const std::int64_t sum = std::int64_t{count} + delta;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// When a listener changes the count, those after it hear the new one first and the old one second,
// so the new one is then told again.
void Announce(const Event<bool, int>& listeners, const int& count) {
    // `count` refers to the live field: if a listener turns 5 into 0, `told` is still 5 after the
    // round, and a second round tells 0.
    int told = 0;
    do {
        told = count;
        listeners(told > 0, told);
    } while (told != count);
}

}  // namespace

void ReddotNode::Tag::SetCount(int value) {
    // An equal value ends the climb. If leaf A has parents B and C, both under D, marking 3 on A
    // gives D 6 by way of B, as the sum goes down to the leaves; the climb through C then stops at
    // D.
    if (std::exchange(count, value) == value) return;
    Announce(activeListeners, count);
    for (ReddotNode* above : node.parents) {
        Tag& same = above->GetTag(name);
        same.SetCount(above->CalcTagCount(name));
    }
}

void ReddotNode::Describe(Fields<ReddotNode>& fields) {
    fields.Add("key", &ReddotNode::key);
    fields.Add("numberKey", &ReddotNode::numberKey);
    fields.Add("lifeType", &ReddotNode::lifeType);
}

void ReddotNode::DeclarePorts(Ports& ports) {
    ports.Input("parent", parent, "Parent", Edges::Many);
    ports.Output("child", child, "Child");
}

void ReddotNode::Init() {
    GraphNode::Init();
    totalCount = 0;
    parents = FindInput("parent")->ConnectedNodes<ReddotNode>();
    children = FindOutput("child")->ConnectedNodes<ReddotNode>();
    // KeepOnly does not revise this, so a node that loses all its children there still refuses
    // marks and sums to 0.
    _isLeaf = children.empty();
}

void ReddotNode::KeepOnly(const std::unordered_set<const ReddotNode*>& tree) {
    const auto outside = [&](const ReddotNode* node) { return !tree.contains(node); };
    std::erase_if(children, outside);
    std::erase_if(parents, outside);
}

void ReddotNode::Subscrible(const Listener& listener) {
    activeListeners.Add(listener);
    listener(totalCount > 0, totalCount);
}

void ReddotNode::SubscribleTag(std::string_view tagName, const Listener& listener) {
    Tag& tag = GetTag(tagName);
    tag.activeListeners.Add(listener);
    listener(tag.Count() > 0, tag.Count());
}

void ReddotNode::UnSubscribleTag(std::string_view tagName, const Listener& listener) {
    GetTag(tagName).activeListeners.Remove(listener);
}

void ReddotNode::Mark(int delta, std::string_view tagName, bool reset) {
    if (!IsLeafNode()) return Reddot().E("不允许标记非叶子节点 节点key为{0}", key);
    const auto alive = Owner();  // a listener may drop the graph
    Tag& tag = GetTag(tagName);
    const int count = ClampedSum(reset ? 0 : tag.Count(), delta);
    if (count == tag.Count()) return;
    tag.SetCount(count);
    // Summed only now, since a listener of the tag may have marked again.
    SetTotalCount(CalcTotalCount());
}

void ReddotNode::ClearTag(std::string_view tagName) {
    if (!IsLeafNode()) return Reddot().E("不允许清除非叶子节点 节点key为: {0}", key);
    Mark(0, tagName, true);
}

void ReddotNode::ClearAllTag() {
    if (!IsLeafNode()) return Reddot().E("不允许清除非叶子节点 节点key为{0}", key);
    const auto alive = Owner();

    // What a listener marks on a cleared or a new tag stays, so the total is summed and not zeroed.
    auto tag = tagInfos.begin();
    // The size is read once, so tags that listeners append meanwhile are not visited.
    for (std::size_t left = tagInfos.size(); left > 0; --left) (tag++)->SetCount(0);
    SetTotalCount(CalcTotalCount());
}

void ReddotNode::PrintAllData() const {
    if (tagInfos.empty()) {
        Reddot().I(" Key: {0}, KeyNumber: {1}, TotalCount: {2} ", key, numberKey, totalCount);
    }
    for (const Tag& tag : tagInfos) {
        Reddot().I(" Key: {0}, KeyNumber: {1}, TotalCount: {2}, Tag: {3}, TagCount:{4} ", key,
                   numberKey, totalCount, tag.name, tag.Count());
    }
}

ReddotNode::Tag& ReddotNode::GetTag(std::string_view tagName) {
    if (tagName.empty()) tagName = "__undefined__";
    for (Tag& tag : tagInfos) {
        if (tag.name == tagName) return tag;
    }
    // A list leaves its elements in place, so a Tag& that a caller holds outlasts this addition.
    return tagInfos.emplace_back(*this, tagName);
}

void ReddotNode::SetTotalCount(int value) {
    if (std::exchange(totalCount, value) == value) return;
    Announce(activeListeners, totalCount);
    for (ReddotNode* above : parents) above->SetTotalCount(above->CalcTotalCount());
}

int ReddotNode::CalcTotalCount() const {
    int sum = 0;
    // The tags of other nodes already hold sums from below and would count the leaves twice.
    if (IsLeafNode()) {
        for (const Tag& tag : tagInfos) sum = ClampedSum(sum, tag.Count());
    }
    for (const ReddotNode* below : children) sum = ClampedSum(sum, below->CalcTotalCount());
    return sum;
}

// Not const, because GetTag adds the tag to a leaf that lacks it.
int ReddotNode::CalcTagCount(std::string_view tagName) {
    int sum = IsLeafNode() ? GetTag(tagName).Count() : 0;
    for (ReddotNode* below : children) sum = ClampedSum(sum, below->CalcTagCount(tagName));
    return sum;
}
