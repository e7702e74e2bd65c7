#pragma once

#include "ui/lists/tree_view_component_adapter.h"

namespace Framework::Widgets {

// A tree of game code's data objects, whose rows appear one after another when it is enabled.
class TreeViewAdapter : public Engine::TreeView<TreeViewComponentAdapter, TreeItem> {
public:
    // For AddNode: the template after the parent's.
    static constexpr int kNextTemplate = -1;

    std::any Owner;  // for game code; the scene object is Component::Owner()
    bool useLoadEffect = true;
    float loadEffectDelay = 0.05f;  // seconds from one row to the next; half a second at the most

    static void Describe(Engine::Fields<TreeViewAdapter>& fields);

    // A leaf at the top of the tree.
    void AddNode(const Boxed& data, int templateIndex);

    // A collapsed node, with a leaf below it for each element.
    template <class Range>
    void AddNode(const Boxed& data, int templateIndex, const Range& childCollection,
                 int childTemplateIndex = kNextTemplate) {
        if (childTemplateIndex == kNextTemplate) childTemplateIndex = templateIndex + 1;
        AddDataRange({MakeNode(templateIndex, data, Leaves(childTemplateIndex, childCollection))});
    }

    void AddDataRange(std::vector<std::shared_ptr<TreeNode>> nodes);

    // For pairs of a key and its elements, as in a map of vectors: a node of template 0 for each
    // key, with leaves of template 1.
    template <class Groups>
    void AddDataRange(const Groups& groups, bool expandedAll, bool visibleAll) {
        std::vector<std::shared_ptr<TreeNode>> nodes;
        for (const auto& [key, elements] : groups) {
            nodes.push_back(MakeNode(0, key, Leaves(1, elements), expandedAll, visibleAll));
        }
        AddDataRange(std::move(nodes));
    }

    // Also scrolls back to the start.
    void Clear() override;

    void PlayLoadAnimation();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void SetData(TreeViewComponentAdapter& component,
                 const Engine::ListNode<TreeItem>& row) override;

private:
    static std::shared_ptr<TreeNode> MakeNode(int templateIndex, const Boxed& data,
                                              std::shared_ptr<NodeList> children = {},
                                              bool expanded = false, bool visible = true);

    template <class Range>
    static std::shared_ptr<NodeList> Leaves(int templateIndex, const Range& elements) {
        auto leaves = std::make_shared<NodeList>();
        for (const auto& element : elements) leaves->Add(MakeNode(templateIndex, element));
        return leaves;
    }
};

}  // namespace Framework::Widgets
