#pragma once

#include <vector>

#include "engine/ui/layout/alignment.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

// Room kept free inside the edges of a rectangle.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    static void Describe(Fields<Insets>& fields);

    float Leading(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }

    bool operator==(const Insets&) const = default;
};

// Places its active children, which it anchors to its top left corner.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { SetLayoutField(_padding, padding); }

    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutField(_childAlignment, alignment); }

    Target LayoutTarget() const override { return Target::Children; }

protected:
    void OnChildrenChanged() override { SetLayoutDirty(); }

    std::vector<RectTransform*> ArrangedChildren() const;

    // The size inside the padding.
    float InnerSize(int axis) const;

    // How far from the left or top edge content of this size begins.
    float StartOffset(int axis, float contentSize) const;

    // `offset` is from the left or top edge.
    static void Place(RectTransform& child, int axis, float offset, float size);

private:
    Insets _padding;
    Alignment _childAlignment = Alignment::UpperLeft;
};

}  // namespace Engine
