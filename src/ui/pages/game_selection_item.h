#pragma once

#include "ui/pages/circle_scroll_rect.h"

// A view of a CircleScrollRect whose entries are just their indices, and which shows nothing by
// itself.
class GameSelectionItem : public CircleScrollRectItemBase {
public:
    Engine::Ref<CircleScrollRect> circleScrollRect;
    int length = 0;  // the number of entries

    static void Describe(Engine::Fields<GameSelectionItem>& fields) {
        fields.Add("circleScrollRect", &GameSelectionItem::circleScrollRect);
        fields.Add("length", &GameSelectionItem::length);
    }

    void UpdateContent(const std::any&) override {}
    std::any GetContentListItem(int index) override { return index; }
    int GetContentListLength() override { return length; }
    void UpdateShow(bool) override {}

    // For game code that catches a drag on the view.
    void OnBeginDrag(Engine::PointerEventData& event) const { circleScrollRect->BeginDrag(event); }
    void OnDrag(Engine::PointerEventData& event) const { circleScrollRect->Draging(event); }
    void OnEndDrag(Engine::PointerEventData& event) const { circleScrollRect->EndDrag(event); }
};
