#pragma once

#include "engine/ui/widgets/list_view_base.h"
#include "engine/ui/widgets/tree_node.h"

namespace Engine {

// The view of one row of a tree. A click also opens or closes a node that has nodes below it.
template <class TItem>
class TreeViewItem : public ListViewItem {
public:
    Ref<RectTransform> indented;  // its left edge moves in with the depth
    float indentPerLevel = 30;

    static void Describe(Fields<TreeViewItem>& fields) {
        fields.Add("indented", &TreeViewItem::indented);
        fields.Add("indentPerLevel", &TreeViewItem::indentPerLevel);
    }

    const std::shared_ptr<TreeNode<TItem>>& Node() const { return _node; }

    // An override calls it too.
    virtual void SetData(const std::shared_ptr<TreeNode<TItem>>& node, int depth) {
        _node = node;
        const float indent = depth * indentPerLevel;
        const Vector2 move(indent - std::exchange(_indent, indent), 0);
        if (indented) indented->SetOffsets(indented->OffsetMin() + move, indented->OffsetMax());
    }

    void OnPointerClick(PointerEventData& event) override {
        const auto node = _node;
        ListViewItem::OnPointerClick(event);
        if (event.IsPrimary() && node && node->Nodes()) node->SetExpanded(!node->IsExpanded());
    }

private:
    std::shared_ptr<TreeNode<TItem>> _node;
    float _indent = 0;
};

// Shows the visible nodes of a tree, one to a line; its indices count those rows. TComponent is a
// TreeViewItem<TItem>.
template <class TComponent, class TItem>
class TreeView : public ListViewOf<TComponent> {
public:
    using NodeList = TreeNodeList<TItem>;

    // None at first.
    const std::shared_ptr<NodeList>& Nodes() const { return _nodes; }

    void SetNodes(std::shared_ptr<NodeList> nodes) {
        if (_nodes) _nodes->onChanged.Remove(this, &TreeView::OnNodesChanged);
        _nodes = std::move(nodes);
        if (_nodes) _nodes->onChanged.Add(this, &TreeView::OnNodesChanged);
        OnNodesChanged({});
    }

    int ItemCount() const final { return static_cast<int>(_rows.size()); }

    void Clear() override {
        if (_nodes) _nodes->Clear();
    }

protected:
    // Whenever a view must show a row.
    virtual void SetData(TComponent& component, const ListNode<TItem>& row) {
        component.SetData(row.node, row.depth);
    }

private:
    using Rows = std::vector<ListNode<TItem>>;

    static void Flatten(const NodeList& nodes, int depth, Rows& rows) {
        for (const auto& node : nodes) {
            if (!node || !node->IsVisible()) continue;
            rows.push_back({node, depth});
            if (node->IsExpanded() && node->Nodes()) Flatten(*node->Nodes(), depth + 1, rows);
        }
    }

    // The rows that are as before at either end keep their selection.
    void OnNodesChanged(ListChange) {
        const Rows old = std::exchange(_rows, {});
        if (_nodes) Flatten(*_nodes, 0, _rows);

        const int before = static_cast<int>(old.size());
        const int now = ItemCount();
        const int most = std::min(before, now);
        int head = 0;
        int tail = 0;
        while (head < most && old[head] == _rows[head]) ++head;
        while (head + tail < most && old[before - 1 - tail] == _rows[now - 1 - tail]) ++tail;
        this->ItemsChanged({head, before - head - tail, now - head - tail}, 0);
    }

    void ShowItem(ListViewItem& view, int index) final {
        const ListNode<TItem> row = _rows[index];  // a copy, since the call may change the tree
        SetData(dynamic_cast<TComponent&>(view), row);
    }

    std::shared_ptr<NodeList> _nodes;
    Rows _rows;
};

}  // namespace Engine
