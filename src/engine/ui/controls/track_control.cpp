/*
 * Turns presses and drags into places along the track and hands them to MoveHandleTo, which the
 * derived control supplies. A press stores in _grip how far from the middle of the handle it
 * landed, and each later drag subtracts that, so the handle does not jump to the pointer. Span
 * goes the other way, from fractions to anchors.
 */
#include "engine/ui/controls/track_control.h"

#include "engine/ui/canvas/rect_utility.h"

namespace Engine {

void TrackControl::Describe(Fields<TrackControl>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("handleRect", &TrackControl::handleRect);
    fields.Add("direction", &TrackControl::direction);
}

void TrackControl::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const std::optional<float> place = Accepts(event) ? PlaceOf(event) : std::nullopt;
    if (!place) return;

    const bool onHandle =
        handleRect && RectUtility::ContainsScreenPoint(*handleRect, event.position,
                                                       event.pointerPressRaycast.camera);
    // A press at 0.55 on a handle whose middle is at 0.5 keeps a grip of 0.05, so a drag to 0.75
    // asks for 0.7.
    _grip = onHandle ? *place - HandlePlace() : 0;
    if (!onHandle) MoveHandleTo(*place);
}

void TrackControl::OnInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void TrackControl::OnDrag(PointerEventData& event) {
    if (!Accepts(event)) return;
    if (const std::optional<float> place = PlaceOf(event)) MoveHandleTo(*place - _grip);
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    // Reversed, the stretch from 0 to 0.3 becomes 0.7 to 1; the ends swap so that min stays below
    // max.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

std::optional<float> TrackControl::PlaceOf(const PointerEventData& event) const {
    const Ref<RectTransform> part = TrackPart();
    const RectTransform* parent = part && part->Parent() ? part->Parent()->AsRect() : nullptr;
    const RectTransform& track = parent ? *parent : GetRectTransform();

    const float length = track.GetRect().Size()[Axis()];
    const std::optional<Vector2> local = RectUtility::ScreenPointToLocalPoint(
        track, event.position, event.pointerPressRaycast.camera);
    if (!local || length <= 0) return std::nullopt;
    // Not clamped: a pointer beyond the ends gives less than 0 or more than 1.
    const float place = (*local - track.GetRect().Min())[Axis()] / length;
    return IsReversed() ? 1 - place : place;
}

}  // namespace Engine
