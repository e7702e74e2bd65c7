#pragma once

// A component receives an event, while it is enabled, by deriving from that event's handler.

#include "engine/ui/events/event_data.h"

namespace Engine {

// Enter and exit reach the object under the pointer and every object above it.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Comes wherever the pointer is let go, or earlier if something else begins to be dragged.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// A press and a release over the same handler, with no drag between them.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// At the press, to the object that would be dragged.
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

// The mouse wheel.
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(BaseEventData& event) = 0;
};

struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& event) = 0;
};

// Activation without a pointer, through EventSystem::Execute.
struct SubmitHandler {
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& event) = 0;
};

}  // namespace Engine
