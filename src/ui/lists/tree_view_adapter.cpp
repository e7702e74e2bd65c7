/*
 * Wraps game code's data objects in tree nodes and staggers the load effect of the rows that show
 * them. AddNode builds its node with MakeNode and passes it on to AddDataRange, which extends a
 * single node list. Enabling and starting both lead to PlayLoadAnimation, which hands each row its
 * own delay.
 */
#include "ui/lists/tree_view_adapter.h"

namespace Framework::Widgets {
namespace {

constexpr float kMaxRowDelay = 0.5f;  // seconds
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void TreeViewAdapter::Describe(Engine::Fields<TreeViewAdapter>& fields) {
    fields.Inherit<TreeView>();
    fields.Add("useLoadEffect", &TreeViewAdapter::useLoadEffect);
    fields.Add("loadEffectDelay", &TreeViewAdapter::loadEffectDelay);
}

void TreeViewAdapter::AddNode(const Boxed& data, int templateIndex) {
    AddDataRange({MakeNode(templateIndex, data)});
}

void TreeViewAdapter::AddDataRange(std::vector<std::shared_ptr<TreeNode>> nodes) {
    // Makes a list only if there is none, so that earlier nodes stay when more are added.
    if (!Nodes()) SetNodes(std::make_shared<NodeList>());
    Nodes()->AddRange(std::move(nodes));
}

void TreeViewAdapter::Clear() {
    TreeView::Clear();
    SetScrollPosition(0);
}

void TreeViewAdapter::PlayLoadAnimation() {
    // Zero or less gives no row a delay. With 0.05 the rows get 0, 50, 100 milliseconds and so on;
    // with 2, the cap makes that 0, 500, 1000.
    const float seconds = loadEffectDelay > 0 ? std::min(loadEffectDelay, kMaxRowDelay) : 0;
    float row = 0;
    ForEachView([&](TreeViewComponentAdapter& view) {
        view.PlayLoadAnimation(static_cast<int>(seconds * row++ * kMillisecondsPerSecond));
    });
}

void TreeViewAdapter::OnEnabled() {
    TreeView::OnEnabled();
    if (useLoadEffect) PlayLoadAnimation();
}

void TreeViewAdapter::OnStarted() {
    if (!DefaultItem) return ReportMissingDefaultItem();

    // The nodes usually come between the first enable and the start.
    if (useLoadEffect) OnEnabled();
    TreeView::OnStarted();
}

void TreeViewAdapter::SetData(TreeViewComponentAdapter& component,
                              const Engine::ListNode<TreeItem>& row) {
    // Set before the base call, so that code run while the row is filled can already reach its
    // tree.
    component.owner = this;
    TreeView::SetData(component, row);
}

std::shared_ptr<TreeNode> TreeViewAdapter::MakeNode(int templateIndex, const Boxed& data,
                                                    std::shared_ptr<NodeList> children,
                                                    bool expanded, bool visible) {
    return std::make_shared<TreeNode>(std::make_shared<TreeViewItemAdapter>(templateIndex, data),
                                      std::move(children), expanded, visible);
}

}  // namespace Framework::Widgets
