#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace Engine {

// A transform with a rectangle, placed relative to its parent's rectangle.
//
// The anchors are two points of the parent's rectangle, as fractions of it. This rectangle is
// larger than the box between them by SizeDelta; its pivot, a fraction of itself, is the
// transform's origin and lies AnchoredPosition away from the same fraction of that box. A parent
// without a rectangle counts as a point.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);

    // Moves the anchored position with it.
    void SetLocalPosition(Vector3 position) override;

    // The corners, from the anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vector2 min, Vector2 max);

    // Makes it cover its parent.
    void Stretch();

    // Sets the width (axis 0) or height (axis 1), whatever the anchors are.
    void SetSize(int axis, float size);

    // In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return _rect; }

    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    RectTransform* AsRect() override { return this; }

private:
    void OnPlacementChanged() override;

    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Rect _rect;
};

}  // namespace Engine
