/*
 * Links a view to its neighbours in the ring, and wraps a running index onto the content entries
 * that it shows.
 */
#include "ui/pages/circle_scroll_rect_item_base.h"

using namespace Engine;

void CircleScrollRectItemBase::SetItemConfig(int id, const Ref<CircleScrollRectItemBase>& next,
                                             const Ref<CircleScrollRectItemBase>& previous) {
    itemListIndex = id;
    nextItem = next;
    prevItem = previous;
}

void CircleScrollRectItemBase::RefreshContentListLength(int itemListLen) {
    contentListLength = GetContentListLength();
    // Of five views, places 0 to 4 ask for entries -2 to 2.
    ShowEntry(itemListIndex - itemListLen / 2);
}

// The index goes on around.
void CircleScrollRectItemBase::ShowEntry(int index) {
    contentListIndex = 0;
    if (contentListLength <= 0) return;
    contentListIndex = index % contentListLength;
    // The remainder keeps the sign of the index: with five entries, -2 % 5 is -2, which becomes
    // entry 3.
    if (contentListIndex < 0) contentListIndex += contentListLength;
    UpdateContent(GetContentListItem(contentListIndex));
}
