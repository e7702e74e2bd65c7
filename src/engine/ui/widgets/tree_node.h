#pragma once

#include <memory>

#include "engine/ui/widgets/observable_list.h"

namespace Engine {

template <class TItem>
class TreeNode;

template <class TItem>
using TreeNodeList = ObservableList<std::shared_ptr<TreeNode<TItem>>>;

// An item of a tree, and the nodes below it. Always owned by a shared_ptr.
template <class TItem>
class TreeNode {
public:
    // This node or any below it has changed.
    Event<> onChanged;

    // A leaf has no list of nodes.
    explicit TreeNode(TItem item, std::shared_ptr<TreeNodeList<TItem>> nodes = {},
                      bool expanded = false, bool visible = true)
        : _item(std::move(item)), _nodes(std::move(nodes)), _expanded(expanded), _visible(visible) {
        if (_nodes) _nodes->onChanged.Add(this, &TreeNode::Forward);
    }
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    ~TreeNode() {
        if (_nodes) _nodes->onChanged.Remove(this, &TreeNode::Forward);
    }

    const TItem& Item() const { return _item; }
    const std::shared_ptr<TreeNodeList<TItem>>& Nodes() const { return _nodes; }

    // Whether the nodes below it are shown.
    bool IsExpanded() const { return _expanded; }
    void SetExpanded(bool expanded) { Set(_expanded, expanded); }

    // If not, it is hidden with all below it.
    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { Set(_visible, visible); }

private:
    void Forward(ListChange) { onChanged(); }

    void Set(bool& flag, bool value) {
        if (std::exchange(flag, value) != value) onChanged();
    }

    TItem _item;
    std::shared_ptr<TreeNodeList<TItem>> _nodes;
    bool _expanded;
    bool _visible;
};

// A row of a tree view. The nodes at the top have depth 0.
template <class TItem>
struct ListNode {
    std::shared_ptr<TreeNode<TItem>> node;
    int depth = 0;

    bool operator==(const ListNode&) const = default;
};

}  // namespace Engine
