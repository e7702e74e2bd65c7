/*
 * Watches the size of its own rectangle each frame and, when it changes, writes that size plus
 * padding to the parent, along the axes chosen by `adjustDirection`. `OnParentChanged` supplies
 * the parent if none was set, and `Resize` decides whether its rectangle or its layout element
 * takes the value.
 */
#include "ui/input/sub_node_auto_resize_parent.h"

#include "core/logs/log.h"

using namespace Engine;

void SubNodeAutoResizeParent::Describe(Fields<SubNodeAutoResizeParent>& fields) {
    using Self = SubNodeAutoResizeParent;
    fields.Add("adjustDirection", &Self::adjustDirection);
    fields.Add("Parent", &Self::Parent);
    fields.Add("ParentLayoutElement", &Self::ParentLayoutElement);
    fields.Add("ParentUseLayoutElement", &Self::ParentUseLayoutElement);
    fields.Add("PaddingTop", &Self::PaddingTop);
    fields.Add("PaddingBottom", &Self::PaddingBottom);
    fields.Add("PaddingLeft", &Self::PaddingLeft);
    fields.Add("PaddingRight", &Self::PaddingRight);
}

void SubNodeAutoResizeParent::OnParentChanged() {
    if (Parent) return;
    Parent = GetTransform().Parent().As<RectTransform>();
    // Reached only if `Parent` was unset. With a parent set beforehand, the layout element must be
    // set too, or `Resize` falls back to the rectangle.
    if (Parent && ParentUseLayoutElement)
        ParentLayoutElement = Parent->GetComponent<LayoutElement>();
}

void SubNodeAutoResizeParent::OnFrame() {
    if (!Parent || !m_Self) return;
    const Vector2 size = m_Self->GetRect().Size();
    if (std::exchange(m_LastSize, size) == size) return;
    Framework::Log::System().W("Size大小变化 {0}:({1}, {2})", Owner().name, size.x, size.y);

    // Each test excludes one direction, so `Both` passes the two. A width of 100 with side
    // paddings of 10 and 20 makes 130.
    if (adjustDirection != AdjustDirection::Vertical)
        Resize(0, PaddingLeft + size.x + PaddingRight);
    if (adjustDirection != AdjustDirection::Horizontal)
        Resize(1, PaddingTop + size.y + PaddingBottom);
}

void SubNodeAutoResizeParent::Resize(int axis, float size) const {
    if (!ParentUseLayoutElement || !ParentLayoutElement) {
        Parent->SetSize(axis, size);
    } else if (axis == 0) {
        ParentLayoutElement->SetPreferredWidth(size);
    } else {
        ParentLayoutElement->SetPreferredHeight(size);
    }
}
