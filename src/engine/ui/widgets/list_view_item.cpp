/*
 * Turns a primary click into a selection change on the owning list; a parked view, whose index is
 * -1, ignores it.
 */
#include "engine/ui/widgets/list_view_item.h"

#include "engine/ui/widgets/list_view_base.h"

namespace Engine {

void ListViewItem::OnPointerClick(PointerEventData& event) {
    if (!event.IsPrimary() || !_list || _index < 0) return;
    if (_list->multipleSelect && _list->IsSelected(_index)) {
        _list->Deselect(_index);
    } else {
        _list->Select(_index);
    }
}

}  // namespace Engine
