// How a scroll view keeps its scrollbars in step with its content.

#include <cmath>

#include "engine/ui/controls/scroll_rect.h"

namespace Engine {
namespace {

// A bar's value runs the way that its handle does, and the view's always up and to the right.
float Oriented(const Scrollbar& bar, float value) {
    return bar.IsReversed() ? 1 - value : value;
}

}  // namespace

void ScrollRect::UpdateScrollbar(int axis) {
    const Ref<Scrollbar> bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
    ListenTo(bar, axis);
    if (!bar || !content) return;

    // The handle shrinks while the content gives.
    const ScrollRange range = RangeOf(axis);
    const float overshoot = std::abs(range.Overshoot(content->AnchoredPosition()[axis]));
    const float hidden = range.max - range.min;
    bar->SetSize(Clamp01((range.viewSize - overshoot) / (range.viewSize + hidden)));
    bar->SetValueWithoutNotify(Oriented(*bar, NormalizedPosition()[axis]));

    const auto visibility = axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
    if (visibility == ScrollbarVisibility::Permanent) return;
    if (visibility == ScrollbarVisibility::AutoHideAndExpandViewport) {
        MakeRoomFor(*bar, axis, hidden > 0);
    }
    if (bar) bar->Owner().SetActive(hidden > 0);
}

void ScrollRect::ListenTo(const Ref<Scrollbar>& bar, int axis) {
    Ref<Scrollbar>& listened = _listenedBars[axis];
    if (listened == bar) return;
    if (listened) listened->onValueChanged.Remove(_barListeners[axis]);
    listened = bar;
    if (!bar) return;

    _barListeners[axis] = {this, [this, bar, axis](float value) {
                               if (bar) SetNormalizedPosition(axis, Oriented(*bar, value));
                           }};
    bar->onValueChanged.Add(_barListeners[axis]);
}

// The viewport is stretched across the view, less the bar's thickness at the bottom or the right.
void ScrollRect::MakeRoomFor(const Scrollbar& bar, int axis, bool shown) {
    if (!viewport || viewport->Parent().Get() != &GetTransform()) return;
    const int across = 1 - axis;
    const float spacing = axis == 0 ? horizontalScrollbarSpacing : verticalScrollbarSpacing;
    const float room = shown ? bar.GetRectTransform().GetRect().Size()[across] + spacing : 0;

    Vector2 anchorMin = viewport->AnchorMin();
    Vector2 anchorMax = viewport->AnchorMax();
    Vector2 size = viewport->SizeDelta();
    Vector2 position = viewport->AnchoredPosition();
    anchorMin[across] = 0;
    anchorMax[across] = 1;
    size[across] = -room;
    position[across] = (axis == 0 ? room : 0) - room * viewport->Pivot()[across];

    RectTransform& view = *viewport;
    view.SetAnchors(anchorMin, anchorMax);
    view.SetSizeDelta(size);
    view.SetAnchoredPosition(position);
}

}  // namespace Engine
