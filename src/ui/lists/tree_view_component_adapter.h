#pragma once

#include <any>

#include "engine/base/task.h"
#include "engine/ui/widgets/tree_view.h"
#include "ui/lists/boxed.h"
#include "ui/lists/item_visuals.h"

namespace Framework::Widgets {

class TreeViewAdapter;

// One data object of a tree.
struct TreeViewItemAdapter {
    int templateIndex = 0;  // game code gives it meaning
    Boxed data;
    std::any controller;  // for game code

    TreeViewItemAdapter(int index, Boxed data) : templateIndex(index), data(std::move(data)) {}
};

using TreeItem = std::shared_ptr<TreeViewItemAdapter>;
using TreeNode = Engine::TreeNode<TreeItem>;

// A row of a TreeViewAdapter.
class TreeViewComponentAdapter : public Engine::TreeViewItem<TreeItem>, public ItemVisuals {
public:
    Engine::Ref<TreeViewAdapter> owner;  // the tree that last gave it a node

    // Shows an item, given with ComponentParent.
    Engine::Delegate<const TreeItem&, Engine::Ref<Engine::Transform>> OnSetData;

    static void Describe(Engine::Fields<TreeViewComponentAdapter>& fields);

    void SetData(const std::shared_ptr<TreeNode>& node, int depth) override;

    // Hides the row for `delay` milliseconds, then plays its load effect, if it has one.
    void PlayLoadAnimation(int delay);

private:
    Engine::Task<> Reveal(Engine::Ref<Engine::Animation> animation, int delay);
};

}  // namespace Framework::Widgets
