/*
 * Lays children out in a row or a column. MeasureChildren gathers one wish for each child, and
 * Combine joins them into a total, both for the parent's question in MeasureLayout and for sharing
 * out the room in PlaceAlong. The main axis is divided among the children, whereas on the other
 * axis PlaceAcross fits each child by itself.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>

namespace Engine {

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &LinearLayoutGroup::_spacing);
    fields.Add("childControlWidth", &LinearLayoutGroup::_controlWidth);
    fields.Add("childControlHeight", &LinearLayoutGroup::_controlHeight);
    fields.Add("childForceExpandWidth", &LinearLayoutGroup::_expandWidth);
    fields.Add("childForceExpandHeight", &LinearLayoutGroup::_expandHeight);
}

void LinearLayoutGroup::SetChildControlSize(bool width, bool height) {
    SetLayoutField(_controlWidth, width);
    SetLayoutField(_controlHeight, height);
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
    SetLayoutField(_expandWidth, width);
    SetLayoutField(_expandHeight, height);
}

LayoutSize LinearLayoutGroup::MeasureLayout(int axis) {
    const LayoutSize content = Combine(MeasureChildren(axis), axis);
    const float padding = Padding().Total(axis);
    // The flexible part is a share and not a length, so padding is not added.
    return {content.min + padding, content.preferred + padding, content.flexible};
}

void LinearLayoutGroup::ApplyLayout(int axis) {
    const std::vector<Item> items = MeasureChildren(axis);
    axis == _mainAxis ? PlaceAlong(items, axis) : PlaceAcross(items, axis);
}

std::vector<LinearLayoutGroup::Item> LinearLayoutGroup::MeasureChildren(int axis) const {
    std::vector<Item> items;
    for (RectTransform* child : ArrangedChildren()) {
        const float own = child->SizeDelta()[axis];
        // A child whose size is not controlled asks for exactly the size it has, and so keeps it.
        LayoutSize wish = ChildControlSize(axis) ? Layout::Measure(child->Owner(), axis)
                                                 : LayoutSize{own, own, 0};
        // This widens the slot of an uncontrolled child too, though not the child.
        if (ChildForceExpand(axis)) wish.flexible = std::max(wish.flexible, 1.0f);
        items.push_back({child, wish});
    }
    return items;
}

LayoutSize LinearLayoutGroup::Combine(const std::vector<Item>& items, int axis) const {
    const bool along = axis == _mainAxis;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    // The test for empty also keeps the unsigned size() - 1 from wrapping round.
    const float gaps = along && !items.empty() ? _spacing * (items.size() - 1) : 0;

    LayoutSize total{gaps, gaps, 0};
    for (const auto& [rect, wish] : items) {
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred),
                 join(total.flexible, wish.flexible)};
    }
    return total;
}

void LinearLayoutGroup::PlaceAlong(const std::vector<Item>& items, int axis) const {
    const LayoutSize total = Combine(items, axis);
    const float room = InnerSize(axis);
    const float spare = std::max(0.0f, room - total.preferred);
    // How far the slots grow from minimum to preferred. Two children of 50 to 100 with a gap of 10
    // in a room of 160 give (160 - 110) / (210 - 110) = 0.5, so each slot is 75.
    const float growth = Clamp01((room - total.min) / (total.preferred - total.min));
    // In a room of 310 the same children leave 100 spare; shares of 1 and 3 make slots of 125 and
    // 175.
    const float sparePerShare = total.flexible > 0 ? spare / total.flexible : 0;
    const float alignment = LeadingShare(ChildAlignment())[axis];

    // Flexible slots use up the spare room, so only a line without them is shifted as a whole.
    float offset = Padding().Leading(axis) + (total.flexible > 0 ? 0 : spare * alignment);
    for (const auto& [rect, wish] : items) {
        const float slot = Lerp(wish.min, wish.preferred, growth) + wish.flexible * sparePerShare;
        const float size = ChildControlSize(axis) ? slot : wish.preferred;
        // A child smaller than its slot is aligned inside it: 100 centered in 125 starts 12.5 in.
        Place(*rect, axis, offset + (slot - size) * alignment, size);
        offset += slot + _spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(const std::vector<Item>& items, int axis) const {
    const float room = InnerSize(axis);
    for (const auto& [rect, wish] : items) {
        const bool fills = ChildControlSize(axis) && wish.flexible > 0;
        // In a room of 100, a preferred 80 stays 80 unless the child fills, and 150 is cut to 100.
        // A minimum of 120 wins over the room and sticks out.
        const float size = std::max(wish.min, fills ? room : std::min(room, wish.preferred));
        Place(*rect, axis, StartOffset(axis, size), size);
    }
}

}  // namespace Engine
