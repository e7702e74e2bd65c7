#pragma once

#include <array>
#include <optional>

#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/controls/scroll_axis.h"
#include "engine/ui/controls/scrollbar.h"

namespace Engine {

// A scroll view: moves `content` behind a viewport by dragging, inertia, the wheel and scrollbars.
// It runs on real time. A RectMask on the viewport hides what lies outside.
//
// A list that recycles its rows derives from it and overrides UpdateContent and WholeContentBounds.
class ScrollRect : public Component,
                   public ScrollSettings,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    using MovementType = ScrollMovement;
    using ScrollRectEvent = Event<Vector2>;

    // The last also stretches the viewport over the room of a hidden bar.
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle if empty
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1;  // units to a notch of the wheel

    Ref<Scrollbar> horizontalScrollbar;  // along the bottom
    Ref<Scrollbar> verticalScrollbar;    // along the right
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float horizontalScrollbarSpacing = 0;  // between a bar and a viewport that makes room for it
    float verticalScrollbarSpacing = 0;

    // With the normalized position, late in each frame in which the content moved or either
    // rectangle changed.
    ScrollRectEvent onValueChanged;

    static void Describe(Fields<ScrollRect>& fields);

    RectTransform& ViewRect() const { return viewport ? *viewport : GetRectTransform(); }

    // From (0, 0), with the content's bottom left in view, to (1, 1); beyond that while it gives.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);

    Vector2 Velocity() const { return {_axes[0].velocity, _axes[1].velocity}; }
    void SetVelocity(Vector2 velocity);
    void StopMovement() { SetVelocity({}); }

    bool IsDragging() const { return _drag.has_value(); }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    // Both in the viewport's space. Content smaller than the view counts as grown about its pivot.
    Rect ViewBounds() const { return ViewRect().GetRect(); }
    Bounds ContentBounds() const;

    // The content has moved, or a frame has passed: the moment to add and remove rows. It is given
    // the content's own bounds, not grown, and returns whether it changed anything.
    virtual bool UpdateContent(const Rect& /*view*/, const Rect& /*content*/) { return false; }

    // What the ends, the normalized position and the scrollbars refer to: for a recycling list, the
    // bounds that the content would have with all its rows.
    virtual Bounds WholeContentBounds() const { return ContentBounds(); }

    // Lays out what is dirty and calls UpdateContent.
    void UpdateBounds();

    // Moves the content without its counting as motion, for the drag or for the speed.
    void ShiftContent(Vector2 distance);

    // An override calls these too.
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct ActiveDrag {
        int pointerId;
        Vector2 start;  // in the viewport's space
    };

    struct Placement {
        Rect view;
        Bounds content;

        bool operator==(const Placement&) const = default;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    bool Follows(const PointerEventData& event) const;
    std::optional<Vector2> PointInView(const PointerEventData& event) const;
    ScrollRange RangeOf(int axis) const;
    void MoveContent(int axis, float position);
    void Advance(float seconds);

    // In scroll_rect_bars.cpp.
    void UpdateScrollbar(int axis);
    void ListenTo(const Ref<Scrollbar>& bar, int axis);
    void MakeRoomFor(const Scrollbar& bar, int axis, bool shown);

    std::array<ScrollAxis, 2> _axes;
    std::optional<ActiveDrag> _drag;
    Vector2 _previousPosition;
    Placement _reported;
    std::array<Ref<Scrollbar>, 2> _listenedBars;
    std::array<Delegate<float>, 2> _barListeners;
};

inline const char* EnumNames(ScrollRect::ScrollbarVisibility) {
    return "Permanent AutoHide AutoHideAndExpandViewport";
}

}  // namespace Engine
