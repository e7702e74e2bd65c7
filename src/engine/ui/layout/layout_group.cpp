/*
 * Gives the concrete groups their common steps: which children take part, how much room the
 * padding leaves, where content starts, and how a child is set on one axis.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"

namespace Engine {

void Insets::Describe(Fields<Insets>& fields) {
    fields.Add("left", &Insets::left);
    fields.Add("right", &Insets::right);
    fields.Add("top", &Insets::top);
    fields.Add("bottom", &Insets::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding);
    fields.Add("childAlignment", &LayoutGroup::_childAlignment);
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
    std::vector<RectTransform*> arranged;
    for (Transform* child : GetTransform().Children()) {
        if (!child->AsRect() || !child->Owner().ActiveInHierarchy()) continue;
        const auto* element = child->Owner().FindComponent<LayoutElement>();
        // A disabled element has no say, so its child is arranged after all.
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        arranged.push_back(child->AsRect());
    }
    return arranged;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform().GetRect().Size()[axis] - _padding.Total(axis);
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    // Negative when the content is too large; centered content of 120 in a room of 100 then starts
    // 10 before the padding's edge.
    const float spare = InnerSize(axis) - contentSize;
    return _padding.Leading(axis) + spare * LeadingShare(_childAlignment)[axis];
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size) {
    constexpr Vector2 kTopLeft{0, 1};
    child.SetAnchors(kTopLeft, kTopLeft);
    child.SetSize(axis, size);

    Vector2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Positions run upward while offsets run down from the top, hence the signs. Offset 10, size
    // 40 and pivot 0.5 give 30 across, but -30 down.
    position[axis] = axis == 0 ? offset + size * pivot : -offset - size * (1 - pivot);
    child.SetAnchoredPosition(position);
}

}  // namespace Engine
