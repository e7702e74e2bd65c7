#pragma once

// The mouse and the fingers, as they stand in this frame. Positions are screen points: pixels from
// the bottom left.
//
// The host queues what happens, and each frame takes from the queue as much as it can show without
// hiding a press or a release. So a tap that is over between two frames still reads as a press in
// one frame and a release in the next, each at its own position.
//
// While its left button is down the mouse is also touch 0, for components that read only touches.

#include <span>

#include "engine/base/maths.h"

namespace Engine {

enum class MouseButton { Left, Right, Middle };
inline constexpr int kMouseButtonCount = 3;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    static constexpr int kMouseFinger = -1;

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace Input {

// False until the host first reports the mouse, and while it is outside the window.
bool MousePresent();
Vector2 MousePosition();

// Notches turned in this frame; up and right are positive.
Vector2 MouseScrollDelta();

// Held; pressed in this frame; released in this frame.
bool GetMouseButton(MouseButton button = MouseButton::Left);
bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
bool GetMouseButtonUp(MouseButton button = MouseButton::Left);

// The mouse first, then the fingers, oldest first. A touch is listed last in the frame it ends.
std::span<const Touch> Touches();

// For the host. Each takes effect at the start of a later frame.
void QueueMouseMove(Vector2 position);
void QueueMouseButton(MouseButton button, bool down, Vector2 position);
void QueueMouseWheel(Vector2 notches);
void QueueMouseLeave();
void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);  // ids are not negative

// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace Engine
