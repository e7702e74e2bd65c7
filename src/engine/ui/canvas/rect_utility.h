#pragma once

// Between the screen and rectangles. `camera` is the one that draws the rectangle, or none for an
// overlay canvas, whose world coordinates are screen points.

#include <optional>

#include "engine/scene/camera.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

// A box by its corners. Unlike a Rect, it keeps the near edge of something very long exact.
struct Bounds {
    Vector2 min;
    Vector2 max;

    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine

namespace Engine::RectUtility {

// The point of the transform's plane that shows at `screenPoint`; nothing if the plane is seen edge
// on, lies behind the camera or is scaled to nothing.
std::optional<Vector2> ScreenPointToLocalPoint(const Transform& plane, Vector2 screenPoint,
                                               const Ref<Camera>& camera);

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera);

Vector2 WorldToScreenPoint(Vector3 world, const Ref<Camera>& camera);

// The box around the corners of `rect`, in the local space of another transform.
Rect BoundsIn(const Transform& space, const RectTransform& rect);
Bounds CornersIn(const Transform& space, const RectTransform& rect);

// What two rectangles share. Its width or height is 0 if that is nothing.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace Engine::RectUtility
