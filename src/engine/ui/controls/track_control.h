#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

// What sliders and scrollbars share: a handle that is pressed or dragged along a track, which is
// the rectangle of its parent. Places on the track are fractions, from its start to its end.
class TrackControl : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Raised inside the call that changes the value, and only on a change.
    Event<float> onValueChanged;

    // A change of these shows with the next change of the value, or when it is next enabled.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    static void Describe(Fields<TrackControl>& fields);

    int Axis() const { return direction >= Direction::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    // The part whose parent is the track; the control's own rectangle serves if there is none.
    virtual Ref<RectTransform> TrackPart() const { return handleRect; }

    // Where the middle of the handle is, and the pointer's wish to have it elsewhere.
    virtual float HandlePlace() const = 0;
    virtual void MoveHandleTo(float place) = 0;

    // Anchors a part to a stretch of its parent.
    void Span(RectTransform& part, float from, float to) const;

private:
    std::optional<float> PlaceOf(const PointerEventData& event) const;

    float _grip = 0;  // from the middle of the handle to where it was taken hold of
};

inline const char* EnumNames(TrackControl::Direction) {
    return "LeftToRight RightToLeft BottomToTop TopToBottom";
}

}  // namespace Engine
