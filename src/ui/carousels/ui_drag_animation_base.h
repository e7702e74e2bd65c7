#pragma once

// Drag carousels.
//
// Each turns the sideways drag of a finger into offsets, and when the finger lets go it glides on
// by an inertia distance, over a fixed time and along a curve. What an offset moves is up to the
// subclass: items on a looping track (UIRoundAnimation), items in a row (UIScrollAnimation) or
// layers at different speeds (UIParallaxAnimation).

#include <functional>

#include "engine/base/curve.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/events/event_data.h"

class UIDragAnimationBase : public Engine::Component {
public:
    Engine::Curve Curve = Engine::Curve::Linear();  // from a glide's time to its distance, 0 to 1
    float MaxInertia = 37.5f;                       // the largest drag step that counts
    float ScrollDeaccelRate = 0.95f;                // outside [0, 1) there is no inertia
    float AnimationDuration = 1.3f;                 // seconds

    // If set, glides go through it in place of SetOffset. Drags never do.
    std::function<bool(float offset)> SetOffsetCallback;

    static void Describe(Engine::Fields<UIDragAnimationBase>& fields);

    // Moves by `offset`. True if an end was reached, which stops a glide in its first half.
    virtual bool SetOffset(float /*offset*/) { return false; }

    // Glides by `x` in `time` seconds.
    virtual void ScrollTo(float x, float time);

    void OnDragBegin(Engine::BaseEventData&) { DragBegin(); }
    virtual void OnDrag(Engine::BaseEventData&) { Drag(); }
    virtual void OnDragEnd(Engine::BaseEventData&) { DragEnd(); }

protected:
    // 0 for a divisor of 0: a track or a layer without extent must not spread not-a-number.
    static float Ratio(float value, float divisor) { return divisor != 0 ? value / divisor : 0; }

    virtual void Init();
    virtual void DragBegin();
    virtual void Drag();
    virtual void DragEnd();

    // Starts a glide afresh.
    virtual void ResetScrollData();

    void OnCreated() override { Init(); }
    void OnFrame() override;

    bool m_IsScrolling = false;
    float m_CurDuration = 0;
    float m_EndPosX = 0;  // the whole offset of the glide

private:
    float TouchX() const;
    float InertiaDistance() const;

    float m_CurAnimationDuration = 0;
    Engine::Ref<Engine::Camera> m_UICamera;
    float m_LastTouch = 0;
    float m_MoveOffset = 0;  // the last step of the drag
    float m_PrePosX = 0;     // how much of the glide has been applied
    Engine::Curve CurCurve;
};
