#include "ui/lists/list_view_component_adapter.h"

namespace Framework::Widgets {

using namespace Engine;

void ListViewComponentAdapter::Describe(Fields<ListViewComponentAdapter>& fields) {
    fields.Inherit<ItemVisuals>();
}

void ListViewComponentAdapter::RegisterDelegate(Delegate<const ListItem&, bool> setData,
                                                Delegate<bool> recycle, Delegate<> movedToCache) {
    OnSetData.Add(std::move(setData));
    OnRecycle.Add(std::move(recycle));
    OnMovedToCache.Add(std::move(movedToCache));
    if (itemData) SetData(std::exchange(itemData, nullptr));
}

void ListViewComponentAdapter::RegisterLifeCycleDelegate(Delegate<> enter, Delegate<> exit,
                                                         Delegate<int> onEvent) {
    OnEnter.Add(std::move(enter));
    OnExit.Add(std::move(exit));
    OnEvent.Add(std::move(onEvent));
}

void ListViewComponentAdapter::SetData(const ListItem& node, bool force) {
    if (OnSetData.HasListeners()) return OnSetData(node, force);

    const bool remembered = itemData && node && itemData->templateIndex == node->templateIndex &&
                            itemData->data.IsSame(node->data);
    if (!remembered) itemData = node ? node->Clone() : nullptr;
}

void ListViewComponentAdapter::SetSelected(bool value) const {
    if (stateSelected) stateSelected->SetActive(value);
    if (stateDeSelected) stateDeSelected->SetActive(!value);
}

void ListViewComponentAdapter::Recycle() {
    itemData = nullptr;
    OnRecycle(true);
}

void ListViewComponentAdapter::MovedToCache() {
    ListViewItem::MovedToCache();
    OnMovedToCache();
}

}  // namespace Framework::Widgets
