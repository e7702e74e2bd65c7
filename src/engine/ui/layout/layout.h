#pragma once

// Automatic layout.
//
// Sources say how large their object would like to be, and controllers set rectangles from that: a
// group those of its children, a fitter its own. All widths are settled before any height, so a
// wrapped text knows how high it is. Nothing is laid out until it has been marked dirty; what is
// marked is rebuilt once, before the frame is drawn.
//
// An axis is 0 for the horizontal and 1 for the vertical.

#include "engine/scene/rect_transform.h"

namespace Engine {

inline constexpr int kAxes[] = {0, 1};

// A negative member expresses no wish.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // its share of the room that is left over
};

// For components.
class LayoutSource {
public:
    virtual LayoutSize MeasureLayout(int axis) = 0;

    // Among the sources of one object the highest priority wins, and then the largest wish.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

// For components.
class LayoutController {
public:
    enum class Target { Self, Children };

    virtual Target LayoutTarget() const = 0;
    virtual void ApplyLayout(int axis) = 0;

protected:
    ~LayoutController() = default;
};

namespace Layout {

// What the enabled sources of an object ask for together. No member is negative.
LayoutSize Measure(const SceneObject& object, int axis);

// The wishes or the children of `object` have changed.
void MarkDirty(const SceneObject& object);

// Its rectangle has changed, which is no news if the layout that is running did it.
void MarkResized(const SceneObject& object);

// Lays out `rect` and what it controls inside this call.
void RebuildNow(RectTransform& rect);

// Rebuilds what is marked. The frame loop calls it.
void RebuildDirty();

}  // namespace Layout

// A component that takes part in layout, and marks it dirty whenever its place changes.
class LayoutComponent : public Component {
public:
    void SetLayoutDirty() const;

protected:
    void OnEnabled() override { SetLayoutDirty(); }
    void OnDisabled() override { Layout::MarkDirty(Owner()); }
    void OnParentChanged() override { SetLayoutDirty(); }
    void OnRectChanged() override;

    template <class T>
    void SetLayoutField(T& field, const T& value) {
        if (std::exchange(field, value) != value) SetLayoutDirty();
    }
};

}  // namespace Engine
