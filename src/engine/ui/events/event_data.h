#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/input.h"

namespace Engine {

// The kinds of event, by the numbers that stored data knows them by. Nothing raises the last group
// by itself.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Scroll = 7,
    Select = 9,
    Deselect = 10,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,

    Drop = 6,
    UpdateSelected = 8,
    Move = 11,
    Submit = 15,
    Cancel = 16,
};

// A graphic under a screen point.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Camera> camera;  // none on an overlay canvas
};

// What every event carries; a selection made by code carries no more.
struct BaseEventData {
    virtual ~BaseEventData() = default;
};

// One mouse button or one finger, from its press to its release.
struct PointerEventData : BaseEventData {
    int pointerId = Touch::kMouseFinger;
    MouseButton button = MouseButton::Left;  // a finger counts as the left one

    Vector2 position;  // screen points
    Vector2 delta;     // since the frame before
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool dragging = false;

    // A handler of InitializePotentialDrag may clear it to be dragged from the first pixel.
    bool useDragThreshold = true;

    bool IsPrimary() const { return button == MouseButton::Left; }
};

}  // namespace Engine
