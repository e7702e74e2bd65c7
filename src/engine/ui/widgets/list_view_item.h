#pragma once

#include "engine/ui/events/event_handlers.h"

namespace Engine {

class ListViewBase;

// The view of one item of a list. The list copies it from its default item and reuses it for one
// item after another. A click selects its item, or deselects it where several may be selected.
class ListViewItem : public Component, public PointerClickHandler {
public:
    // Of the item that it shows; -1 while it waits in the cache.
    int Index() const { return _index; }

    // It has scrolled out of sight, or its item is gone.
    virtual void MovedToCache() {}

    void OnPointerClick(PointerEventData& event) override;

private:
    friend class ListViewBase;

    Ref<ListViewBase> _list;
    int _index = -1;
};

}  // namespace Engine
