/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle.
 * Most setters store their values and then call OnPlacementChanged, which derives both and passes
 * a changed rectangle on to the children. SetLocalPosition works the other way and derives the
 * anchored position.
 */
#include "engine/scene/rect_transform.h"

namespace Engine {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Inherit<Transform>();  // of "position", only z counts
    fields.Add("anchorMin", &RectTransform::_anchorMin);
    fields.Add("anchorMax", &RectTransform::_anchorMax);
    fields.Add("pivot", &RectTransform::_pivot);
    fields.Add("anchoredPosition", &RectTransform::_anchoredPosition);
    fields.Add("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    OnPlacementChanged();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    OnPlacementChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    OnPlacementChanged();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    OnPlacementChanged();
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Size does not depend on position, so the rectangle and the children's placement need no
    // update.
    _anchoredPosition = Vector2(position) - AnchorPoint(ParentRect());
    Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // Offsets (10, 20) and (110, 60) with a centred pivot give size delta (100, 40) and anchored
    // position (60, 40).
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Stretch() {
    _anchoredPosition = _sizeDelta = {};
    SetAnchors({0, 0}, {1, 1});
}

void RectTransform::SetSize(int axis, float size) {
    // In a parent 400 wide with anchors at 0.25 and 0.75, a width of 150 needs a delta of -50.
    _sizeDelta[axis] = size - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    OnPlacementChanged();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = _rect.Min();
    const Vector2 max = _rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
            TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

void RectTransform::OnPlacementChanged() {
    const Rect parent = ParentRect();
    // The base version is named because the override would work the anchored position out again.
    Transform::SetLocalPosition({AnchorPoint(parent) + _anchoredPosition, _position.z});

    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot lies at the origin: size 200 by 100 with pivot (0.5, 0) spans (-100, 0) to (100,
    // 100).
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children are placed from this rectangle alone, so a mere move ends here.
    if (std::exchange(_rect, rect) == rect) return;

    // NOLINTNEXTLINE(modernize-loop-convert): OnRectChanged below may change the children.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->OnPlacementChanged();
    Owner().Notify(&Component::OnRectChanged);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = _parent ? _parent->AsRect() : nullptr;
    return parent ? parent->_rect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}  // namespace Engine
