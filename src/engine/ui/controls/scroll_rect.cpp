/*
 * Holds the content in place by its anchored position and derives everything else from that: the
 * range of each axis, the normalized position and the bounds. Pointer events and the wheel move
 * the content at once, while the late frame either measures the speed of a drag or lets the
 * content coast, then brings bounds, scrollbars and listeners up to date. Both axes go through the
 * same code, with the physics left to ScrollAxis. Layout has to be rebuilt before anything is
 * measured, which is why most paths go through UpdateBounds.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <cmath>

#include "engine/base/clock.h"

namespace Engine {
namespace {

// What is nearer to an end than this is at that end, or rounding would keep long content from
// ever resting.
constexpr float kEndTolerance = 0.05f;

float WithoutRounding(float distance) {
    return std::abs(distance) < kEndTolerance ? 0 : distance;
}

}  // namespace

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Add("content", &ScrollRect::content);
    fields.Add("viewport", &ScrollRect::viewport);
    fields.Add("horizontal", &ScrollRect::horizontal);
    fields.Add("vertical", &ScrollRect::vertical);
    fields.Add("movementType", &ScrollRect::movementType);
    fields.Add("elasticity", &ScrollRect::elasticity);
    fields.Add("rubberScale", &ScrollRect::rubberScale);
    fields.Add("inertia", &ScrollRect::inertia);
    fields.Add("decelerationRate", &ScrollRect::decelerationRate);
    fields.Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
    fields.Add("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    fields.Add("verticalScrollbar", &ScrollRect::verticalScrollbar);
    fields.Add("horizontalScrollbarVisibility", &ScrollRect::horizontalScrollbarVisibility);
    fields.Add("verticalScrollbarVisibility", &ScrollRect::verticalScrollbarVisibility);
    fields.Add("horizontalScrollbarSpacing", &ScrollRect::horizontalScrollbarSpacing);
    fields.Add("verticalScrollbarSpacing", &ScrollRect::verticalScrollbarSpacing);
}

// Counts how far the content has moved down or left from range.max. With a view of 100, content of
// 300 and a range of -200 to 0, a position of -50 gives 50 / 200 = 0.25. Where there is no length
// to divide by, the result is 0 or 1.
Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 normalized;
    if (!content) return normalized;
    for (const int axis : kAxes) {
        const ScrollRange range = RangeOf(axis);
        const float passed = range.max - content->AnchoredPosition()[axis];
        const float length = range.max - range.min;
        normalized[axis] = length > 0 ? passed / length : passed > 0 ? 1 : 0;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const int axis : kAxes) SetNormalizedPosition(axis, position[axis]);
}

// The inverse of NormalizedPosition: 0.25 in a range of -200 to 0 moves the content to -50. The
// position isn't clamped, so 1.5 goes past the end. The layout is rebuilt first because the range
// is measured from it, and the speed is cleared so that an earlier glide doesn't carry the content
// on from its new place.
void ScrollRect::SetNormalizedPosition(int axis, float position) {
    Layout::RebuildDirty();
    if (!content || !std::isfinite(position)) return;
    const ScrollRange range = RangeOf(axis);
    _axes.at(axis).velocity = 0;
    MoveContent(axis, range.max - position * (range.max - range.min));
    UpdateBounds();
}

void ScrollRect::SetVelocity(Vector2 velocity) {
    for (const int axis : kAxes) _axes[axis].velocity = velocity[axis];
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (event.IsPrimary()) StopMovement();
}

// The newest finger takes over.
void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!event.IsPrimary() || !IsActiveAndEnabled()) return;
    // Comes before the point and the range are read, since a recycling list may shift its content
    // here.
    UpdateBounds();
    const std::optional<Vector2> point = PointInView(event);
    if (!content || !point) return;

    _drag = {event.pointerId, *point};
    // The next Track then measures from the grab and leaves out any movement before it.
    _previousPosition = content->AnchoredPosition();
    for (const int axis : kAxes)
        _axes[axis].BeginDrag(_previousPosition[axis], RangeOf(axis), *this);
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const std::optional<Vector2> point = Follows(event) ? PointInView(event) : std::nullopt;
    if (!point) return;
    // Measured from the start of the drag rather than from the last event, so rounding doesn't add
    // up over many events.
    const Vector2 travel = *point - _drag->start;
    for (const int axis : kAxes) {
        if (!content || !Scrolls(axis)) continue;
        MoveContent(axis, _axes[axis].Drag(travel[axis], RangeOf(axis), *this));
    }
    UpdateBounds();
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (Follows(event)) _drag.reset();
}

void ScrollRect::OnScroll(PointerEventData& event) {
    // A view with one axis takes whichever way the wheel turns. Down is on towards the right.
    Vector2 turn = event.scrollDelta;
    // With only the horizontal axis on, a turn of (0, -1) becomes x = 1, and at a sensitivity of
    // 20 the content moves 20 units left.
    if (!vertical && std::abs(turn.y) > std::abs(turn.x)) turn.x = -turn.y;
    if (!horizontal && std::abs(turn.x) > std::abs(turn.y)) turn.y = -turn.x;

    for (const int axis : kAxes) {
        if (!content || !Scrolls(axis)) continue;
        float position = content->AnchoredPosition()[axis] - turn[axis] * scrollSensitivity;
        // Only clamped content is held at its ends here; with the other movement types the wheel
        // can carry it past them.
        if (movementType == ScrollMovement::Clamped) position -= RangeOf(axis).Overshoot(position);
        MoveContent(axis, position);
    }
    UpdateBounds();
}

// Content of width 60 in a view of 100 lacks 40; with a pivot of 0.25 it grows by 10 on the left
// and 30 on the right. It then exactly fills the view, so its range has no length. Larger content
// lacks nothing and keeps its own bounds.
Bounds ScrollRect::ContentBounds() const {
    const Rect view = ViewBounds();
    if (!content) return {view.Min(), view.Max()};
    const Bounds own = RectUtility::CornersIn(ViewRect(), *content);
    const Vector2 lacking = glm::max(view.Size() - (own.max - own.min), 0.0f);
    return {own.min - lacking * content->Pivot(), own.max + lacking * (1.0f - content->Pivot())};
}

void ScrollRect::UpdateBounds() {
    Layout::RebuildDirty();
    // The second rebuild is needed only when UpdateContent reports a change, as its new rows have
    // yet to be laid out.
    if (content && UpdateContent(ViewBounds(), RectUtility::BoundsIn(ViewRect(), *content))) {
        Layout::RebuildDirty();
    }
}

// The position, the previous position and the drag origins must move together. If a row of 40 were
// recycled without the other two, Track would take the 40 units for speed and the next drag event
// would jump back by as much.
void ScrollRect::ShiftContent(Vector2 distance) {
    if (!content) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + distance);
    _previousPosition += distance;
    for (const int axis : kAxes) _axes[axis].Shift(distance[axis]);
}

void ScrollRect::OnDisabled() {
    _drag.reset();
    StopMovement();
    // Takes the listeners off both bars; UpdateScrollbar puts them back in the next late frame.
    for (const int axis : kAxes) ListenTo({}, axis);
}

// The order matters: the content moves first, rows are then added or removed, and the bars are set
// from the result. The bars may resize the viewport, so the placement is compared only after them.
void ScrollRect::OnLateFrame() {
    Layout::RebuildDirty();
    if (content) Advance(Time::UnscaledDeltaTime());
    UpdateBounds();
    for (const int axis : kAxes) UpdateScrollbar(axis);
    if (!content) return;

    // Kept until the next late frame, so that Track sees all the movement that drag events make in
    // between.
    _previousPosition = content->AnchoredPosition();
    const Placement now{ViewBounds(), ContentBounds()};
    // The new placement is stored before the listeners run, and they are called only if it differs
    // from the last one.
    if (std::exchange(_reported, now) != now) onValueChanged(NormalizedPosition());
}

// Needs content. During a drag OnDrag has already placed it, so only its speed is learned here;
// otherwise Coast gives the next position. An axis that is switched off is neither moved nor
// tracked.
void ScrollRect::Advance(float seconds) {
    for (const int axis : kAxes) {
        if (!Scrolls(axis)) continue;
        const float position = content->AnchoredPosition()[axis];
        if (_drag) {
            _axes[axis].Track(position - _previousPosition[axis], seconds, *this);
        } else {
            MoveContent(axis, _axes[axis].Coast(position, seconds, RangeOf(axis), *this));
        }
    }
}

// Once a newer finger has taken over, events of the earlier one fail the id check, so its release
// can't end the new drag.
bool ScrollRect::Follows(const PointerEventData& event) const {
    return _drag && _drag->pointerId == event.pointerId && event.IsPrimary();
}

// Uses the camera of the press, so that all points of one drag are converted alike.
std::optional<Vector2> ScrollRect::PointInView(const PointerEventData& event) const {
    return RectUtility::ScreenPointToLocalPoint(ViewRect(), event.position,
                                                event.pointerPressRaycast.camera);
}

// The content is at max when its lower edge meets the view's, and at min when the upper edges
// meet. With a view of 0 to 100 and content from -50 to 250 at position -50, max is -50 + 50 = 0
// and min is -50 - 150 = -200.
ScrollRange ScrollRect::RangeOf(int axis) const {
    const Rect view = ViewBounds();
    const float position = content->AnchoredPosition()[axis];
    const Bounds whole = WholeContentBounds();
    const float max = position + WithoutRounding((view.Min() - whole.min)[axis]);
    const float min = position + WithoutRounding((view.Max() - whole.max)[axis]);
    // Content that fits gets min equal to max, which also keeps min from exceeding max, as
    // std::clamp in Overshoot requires.
    return {WithoutRounding(max - min) > 0 ? min : max, max, view.Size()[axis]};
}

void ScrollRect::MoveContent(int axis, float position) {
    Vector2 anchored = content->AnchoredPosition();
    // Writes only a changed position, since Coast comes through here every frame, even at rest.
    if (std::exchange(anchored[axis], position) != position) content->SetAnchoredPosition(anchored);
}

}  // namespace Engine
