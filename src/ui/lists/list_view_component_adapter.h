#pragma once

#include <any>

#include "engine/base/event.h"
#include "engine/ui/widgets/list_view_item.h"
#include "ui/lists/item_visuals.h"
#include "ui/lists/list_view_item_adapter.h"

namespace Framework::Widgets {

class ListViewAdapter;

// An item view of a ListViewAdapter. It passes on what happens to it to the delegates that game
// code registers, usually from a component of its own beside this one.
class ListViewComponentAdapter : public Engine::ListViewItem, public ItemVisuals {
public:
    Engine::Ref<ListViewAdapter> owner;  // the list that last gave it an item
    std::any controller;                 // for game code

    static void Describe(Engine::Fields<ListViewComponentAdapter>& fields);

    // Each adds to those registered before. An item that came too early is delivered now.
    void RegisterDelegate(Engine::Delegate<const ListItem&, bool> setData,
                          Engine::Delegate<bool> recycle = {},
                          Engine::Delegate<> movedToCache = {});
    void RegisterLifeCycleDelegate(Engine::Delegate<> enter, Engine::Delegate<> exit,
                                   Engine::Delegate<int> onEvent);

    // `force` marks the refresh of an item that is shown already.
    void SetData(const ListItem& node, bool force = false);

    void SetSelected(bool value) const;
    void Recycle();
    void MovedToCache() override;

    void Enter() const { OnEnter(); }
    void Exit() const { OnExit(); }
    void DoEvent(int eventId) const { OnEvent(eventId); }

private:
    Engine::Event<const ListItem&, bool> OnSetData;
    Engine::Event<> OnMovedToCache;
    Engine::Event<bool> OnRecycle;
    Engine::Event<> OnEnter;
    Engine::Event<> OnExit;
    Engine::Event<int> OnEvent;

    ListItem itemData;  // a copy of the last item that nobody was there to show
};

}  // namespace Framework::Widgets
