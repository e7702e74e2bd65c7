/*
 * Plays a mouse or a finger for UI tests by queuing input and running frames. The gestures all
 * come down to Feed, which remembers the position, queues one event and runs one frame. Release
 * and Cancel reuse that position, so they act where the pointer last was.
 */
#include "support/pointer_input.h"

#include "engine/scene/frame.h"
#include "engine/ui/canvas/rect_utility.h"

namespace Testing {

using namespace Engine;

namespace {
// Long enough for a scroll view to forget any speed.
constexpr int kRestFrames = 60;
}  // namespace

Vector2 PointOn(const SceneObject& object, Vector2 fraction) {
    const RectTransform& transform = object.GetRectTransform();
    // For a rectangle that starts at (-50, -20) and measures (100, 40), the fraction (0.5, 0.5)
    // gives (0, 0) and (1, 1) gives (50, 20).
    const Vector2 local = transform.GetRect().Min() + transform.GetRect().Size() * fraction;
    return RectUtility::WorldToScreenPoint(transform.TransformPoint({local, 0}),
                                           Canvas::Of(object)->EventCamera());
}

TestPointer TestPointer::Mouse(MouseButton button) {
    // This finger id is what Feed tells the mouse by.
    return {Touch::kMouseFinger, button};
}

TestPointer TestPointer::Finger(int id) {
    return {id, MouseButton::Left};
}

void TestPointer::Press(Vector2 point) {
    Feed(TouchPhase::Began, point);
}

void TestPointer::MoveTo(Vector2 point) {
    Feed(TouchPhase::Moved, point);
}

void TestPointer::Release() {
    Feed(TouchPhase::Ended, _position);
}

void TestPointer::Cancel() {
    Feed(TouchPhase::Canceled, _position);
}

void TestPointer::Wheel(Vector2 point, Vector2 notches) {
    // Queued before the move, whose frame then handles both.
    Input::QueueMouseWheel(notches);
    MoveTo(point);
}

void TestPointer::Slide(Vector2 point, int frames) {
    // Copied, because each MoveTo overwrites _position. From x 0 to 100 in 10 frames the steps are
    // 10, 20 and so on up to 100.
    const Vector2 from = _position;
    for (int step = 1; step <= frames; ++step) {
        MoveTo(from + (point - from) * static_cast<float>(step) / static_cast<float>(frames));
    }
}

void TestPointer::Click(Vector2 point) {
    Press(point);
    Release();
}

void TestPointer::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    Slide(to, frames);
    // The pointer is already at `to`, so these 60 steps repeat the same point and its speed falls
    // to zero before the release.
    Slide(to, kRestFrames);
    Release();
}

void TestPointer::Fling(Vector2 from, Vector2 to, int frames) {
    Press(from);
    Slide(to, frames);
    Release();
}

void TestPointer::Feed(TouchPhase phase, Vector2 point) {
    _position = point;
    if (_finger != Touch::kMouseFinger) {
        Input::QueueTouch(_finger, phase, point);
    } else if (phase == TouchPhase::Moved) {
        Input::QueueMouseMove(point);
    } else {
        // For the mouse, Began presses the button and each phase that gets here otherwise lets it
        // go.
        Input::QueueMouseButton(_button, phase == TouchPhase::Began, point);
    }
    Frame::Run(kFrame);
}

UiTest::UiTest() : canvas(SceneObject::CreateRect("Canvas")->AddComponent<Canvas>()) {}

Ref<SceneObject> UiTest::AddRect(std::string name, const Rect& area,
                                 const Ref<SceneObject>& parent) const {
    const SceneObject& holder = parent ? *parent : canvas->Owner();
    Ref<SceneObject> object = SceneObject::CreateRect(std::move(name), holder.GetTransform());
    // Both anchors sit in the parent's bottom left corner, so the offsets below are plain
    // distances from it and the size does not depend on the parent's.
    object->GetRectTransform().SetAnchors({0, 0}, {0, 0});
    object->GetRectTransform().SetOffsets(area.Min(), area.Max());
    return object;
}

}  // namespace Testing
