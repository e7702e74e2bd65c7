#pragma once

#include "engine/ui/controls/scroll_rect.h"

namespace Framework::utils {

// Lets an element that takes drags itself still scroll the list that it lies in.
class ScrollRectEventSync : public Engine::Component,
                            public Engine::BeginDragHandler,
                            public Engine::DragHandler,
                            public Engine::EndDragHandler {
public:
    // The nearest from its parent upwards, kept once found. Without one, drags are dropped.
    const Engine::Ref<Engine::ScrollRect>& GetParentScrollRect();

    void OnBeginDrag(Engine::PointerEventData& event) override;
    void OnDrag(Engine::PointerEventData& event) override;
    void OnEndDrag(Engine::PointerEventData& event) override;

private:
    void OnStarted() override { GetParentScrollRect(); }

    Engine::Ref<Engine::ScrollRect> parentScrollRect;
};

}  // namespace Framework::utils
