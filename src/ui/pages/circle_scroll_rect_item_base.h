#pragma once

#include <any>

#include "engine/base/delegate.h"
#include "engine/scene/transform.h"

// Takes the index of a content entry.
using UpdateScrollItemHandler = Engine::Delegate<int>;

// One view in the ring of a CircleScrollRect. Game code derives from it to supply the content
// entries and to show them.
class CircleScrollRectItemBase : public Engine::Component {
public:
    Engine::Ref<CircleScrollRectItemBase> prevItem;
    Engine::Ref<CircleScrollRectItemBase> nextItem;
    int currPosIndex = 0;      // the slot that it stands on
    int contentListIndex = 0;  // the entry that it shows
    int itemListIndex = 0;     // its place in the ring
    int contentListLength = 0;

    virtual void UpdateContent(const std::any& data) = 0;
    virtual std::any GetContentListItem(int index) = 0;
    virtual int GetContentListLength() = 0;
    virtual void UpdateShow(bool isCenter) = 0;

    void SetItemConfig(int id, const Engine::Ref<CircleScrollRectItemBase>& next,
                       const Engine::Ref<CircleScrollRectItemBase>& previous);

    // Counts the entries anew, and shows the one that puts entry 0 in the middle of the ring.
    void RefreshContentListLength(int itemListLen);

    // The entry after that of `prevItem`; before that of `nextItem`; its own again. Without
    // entries they show nothing.
    void UpdateToNextContent() { ShowEntry(prevItem->contentListIndex + 1); }
    void UpdateToPrevContent() { ShowEntry(nextItem->contentListIndex - 1); }
    void UpdateToCurrentContent() { ShowEntry(contentListIndex); }

    void UpdateItemAction(const UpdateScrollItemHandler& handler) const {
        handler(contentListIndex);
    }

private:
    void ShowEntry(int index);
};
