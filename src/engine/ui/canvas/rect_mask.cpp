/*
 * Gives a mask's bounds in the space of the root canvas, and marks the canvas tree stale when the
 * mask comes or goes, since the tree keeps plain pointers to enabled masks.
 */
#include "engine/ui/canvas/rect_mask.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_tree.h"
#include "engine/ui/canvas/rect_utility.h"

namespace Engine {

Rect RectMask::CanvasRect() const {
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    if (!canvas) return {};
    return RectUtility::BoundsIn(canvas->RootCanvas().GetTransform(), GetRectTransform());
}

void RectMask::OnEnabled() {
    GetRectTransform();  // reports a missing one
    CanvasTree::Get().Invalidate();
}

void RectMask::OnDisabled() {
    CanvasTree::Get().Invalidate();
}

}  // namespace Engine
