/*
 * Follows a finger sideways and lets the motion run on after it lifts. Drag passes each finger
 * step straight to SetOffset, and DragEnd turns the last step into the length of a glide. OnFrame
 * deals that length out along the curve, as the difference between two successive points, so
 * subclasses receive relative offsets. ScrollTo and DragEnd share one set of glide fields, so a
 * new glide replaces the one before.
 */
#include "ui/carousels/ui_drag_animation_base.h"

#include <cmath>

#include "core/extensions/scene_object_extension.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/events/event_trigger.h"

using namespace Engine;

namespace {

// Inertia ends with the first step that is no longer than this.
constexpr float kLastInertiaStep = 1.5f;

// Up to this share of its time, a glide stops when it reaches an end.
constexpr float kStoppableShare = 0.5f;

}  // namespace

void UIDragAnimationBase::Describe(Fields<UIDragAnimationBase>& fields) {
    fields.Add("Curve", &UIDragAnimationBase::Curve);
    fields.Add("MaxInertia", &UIDragAnimationBase::MaxInertia);
    fields.Add("ScrollDeaccelRate", &UIDragAnimationBase::ScrollDeaccelRate);
    fields.Add("AnimationDuration", &UIDragAnimationBase::AnimationDuration);
}

void UIDragAnimationBase::ScrollTo(float x, float time) {
    ResetScrollData();
    m_EndPosX = x;
    m_CurAnimationDuration = time;
}

// Call it once for each object: the handlers are appended, and a second Drag for the same event
// would measure a step of 0 and so wipe out the inertia.
void UIDragAnimationBase::Init() {
    m_IsScrolling = false;
    const Ref<SceneObject> tagged = Scene::FindWithTag("UICamera");
    m_UICamera = tagged ? tagged->GetComponent<Camera>() : Camera::Main();

    auto& entries = SceneObjectExtension::GetOrAddComponent<EventTrigger>(Owner())->triggers;
    entries.push_back({EventTriggerType::Drag, {this, &UIDragAnimationBase::OnDrag}});
    entries.push_back({EventTriggerType::BeginDrag, {this, &UIDragAnimationBase::OnDragBegin}});
    entries.push_back({EventTriggerType::EndDrag, {this, &UIDragAnimationBase::OnDragEnd}});
}

void UIDragAnimationBase::DragBegin() {
    m_IsScrolling = false;
    m_MoveOffset = 0;
    // Without this the first Drag would jump by the way from the end of the previous drag.
    m_LastTouch = TouchX();
}

void UIDragAnimationBase::Drag() {
    const float x = TouchX();
    m_MoveOffset = x - std::exchange(m_LastTouch, x);
    SetOffset(m_MoveOffset);
}

void UIDragAnimationBase::DragEnd() {
    ResetScrollData();
    // Must come before InertiaDistance, which starts from this step.
    m_MoveOffset = std::max(-MaxInertia, std::min(m_MoveOffset, MaxInertia));
    m_EndPosX = InertiaDistance();
    m_CurAnimationDuration = AnimationDuration;
}

void UIDragAnimationBase::ResetScrollData() {
    m_IsScrolling = true;
    m_PrePosX = 0;
    m_CurDuration = 0;
    CurCurve = Curve;
}

void UIDragAnimationBase::OnFrame() {
    if (!m_IsScrolling) return;
    m_CurDuration += Time::DeltaTime();
    // Cleared before the last step goes out. The rest of the glide is still applied below, at
    // progress 1, and a glide that a callback starts keeps its own flag.
    if (m_CurDuration > m_CurAnimationDuration) m_IsScrolling = false;

    const float progress =
        m_CurAnimationDuration > 0 ? Clamp01(m_CurDuration / m_CurAnimationDuration) : 1;
    const float reached = m_EndPosX * CurCurve.Evaluate(progress);

    // Noted first, since the callbacks may start another glide.
    const float step = reached - std::exchange(m_PrePosX, reached);
    // A copy, so the callback may replace SetOffsetCallback while it runs.
    const auto apply = SetOffsetCallback;
    const bool atEnd = apply ? apply(step) : SetOffset(step);
    if (atEnd && progress <= kStoppableShare) m_IsScrolling = false;
}

// The first touch, in local units. An overlay canvas is seen through no camera.
float UIDragAnimationBase::TouchX() const {
    const auto touches = Input::Touches();
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    const auto point = RectUtility::ScreenPointToLocalPoint(
        GetTransform(), touches.empty() ? Vector2() : touches.front().position,
        canvas && canvas->IsOverlay() ? nullptr : m_UICamera);
    // With no point the last reading stands, so a drag step comes out as 0.
    return point ? point->x : m_LastTouch;
}

float UIDragAnimationBase::InertiaDistance() const {
    // At a rate of 1 or more the steps would not shrink, and the loop might not end.
    const bool slowsDown = ScrollDeaccelRate >= 0 && ScrollDeaccelRate < 1;
    if (!slowsDown) return 0;
    float distance = 0;
    float step = m_MoveOffset;
    do {
        step *= ScrollDeaccelRate;
        distance += step;
    } while (std::abs(step) > kLastInertiaStep);
    return distance;
}
