#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

// Places its children in a row or a column. Each gets its least size, then its preferred size as
// far as there is room, then its share of what is left.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayoutGroup>& fields);

    // The axis along which the children follow each other.
    int MainAxis() const { return _mainAxis; }

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutField(_spacing, spacing); }

    // Whether it sets the children's size from their wishes, or leaves them the size they have.
    bool ChildControlSize(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    void SetChildControlSize(bool width, bool height);

    // Whether every child takes a share of the room that is left, flexible or not.
    bool ChildForceExpand(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }
    void SetChildForceExpand(bool width, bool height);

    LayoutSize MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    struct Item {
        RectTransform* rect;
        LayoutSize wish;
    };

    std::vector<Item> MeasureChildren(int axis) const;
    LayoutSize Combine(const std::vector<Item>& items, int axis) const;
    void PlaceAlong(const std::vector<Item>& items, int axis) const;
    void PlaceAcross(const std::vector<Item>& items, int axis) const;

    int _mainAxis;
    float _spacing = 0;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = true;
    bool _expandHeight = true;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Engine
