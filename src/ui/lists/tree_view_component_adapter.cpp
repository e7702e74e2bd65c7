/*
 * Passes a node's item on to OnSetData and reveals the row after a delay, in a task that nobody
 * waits for.
 */
#include "ui/lists/tree_view_component_adapter.h"

#include "engine/base/scheduler.h"

namespace Framework::Widgets {

using Engine::Ref;

void TreeViewComponentAdapter::Describe(Engine::Fields<TreeViewComponentAdapter>& fields) {
    fields.Inherit<TreeViewItem>();
    fields.Inherit<ItemVisuals>();
}

void TreeViewComponentAdapter::SetData(const std::shared_ptr<TreeNode>& node, int depth) {
    TreeViewItem::SetData(node, depth);
    OnSetData(node->Item(), ComponentParent);
}

void TreeViewComponentAdapter::PlayLoadAnimation(int delay) {
    if (const Ref<Engine::Animation> animation = Animation()) Reveal(animation, delay).Forget();
}

Engine::Task<> TreeViewComponentAdapter::Reveal(Ref<Engine::Animation> animation, int delay) {
    // Hidden before the wait, so that the row does not show ahead of its turn.
    ComponentParent->Owner().SetActive(false);
    co_await Engine::Delay(delay);
    // The row's object may be gone by the end of the wait.
    if (!ComponentParent) co_return;
    ComponentParent->Owner().SetActive(true);
    if (animation) animation->Play();
}

}  // namespace Framework::Widgets
