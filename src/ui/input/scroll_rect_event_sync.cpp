/*
 * Passes the three drag events on to an enclosing scroll list. Each handler calls
 * `GetParentScrollRect` first, which searches again while the stored reference is empty, so an
 * element that is put under a list later still finds it.
 */
#include "ui/input/scroll_rect_event_sync.h"

namespace Framework::utils {

using namespace Engine;

const Ref<ScrollRect>& ScrollRectEventSync::GetParentScrollRect() {
    if (const SceneObject* parent = Owner().Parent(); parent && !parentScrollRect) {
        parentScrollRect = parent->GetComponentInParent<ScrollRect>();
    }
    return parentScrollRect;
}

void ScrollRectEventSync::OnBeginDrag(PointerEventData& event) {
    if (GetParentScrollRect()) parentScrollRect->OnBeginDrag(event);
}

void ScrollRectEventSync::OnDrag(PointerEventData& event) {
    if (GetParentScrollRect()) parentScrollRect->OnDrag(event);
}

void ScrollRectEventSync::OnEndDrag(PointerEventData& event) {
    if (GetParentScrollRect()) parentScrollRect->OnEndDrag(event);
}

}  // namespace Framework::utils
