/*
 * Keeps where the first touch began and, when it ends, calls `MoveHandle` if it went further
 * sideways than vertically: (30, -20) gives `Right`, (20, 20) nothing.
 */
#include "ui/input/mouse_move.h"

#include <cmath>

#include "engine/ui/input.h"

using namespace Engine;

void MouseMove::OnFrame() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) startPoint = touch.position;
    if (touch.phase != TouchPhase::Ended) return;

    const Vector2 offset = touch.position - startPoint;
    if (std::abs(offset.x) > std::abs(offset.y)) MoveHandle(offset.x > 0 ? Right : Lelf);
}
