/*
 * Gives its object a canvas where it lacks one, and sets the order.
 */
#include "ui/sorting/ui_sort_layer.h"

#include "core/extensions/scene_object_extension.h"
#include "ui/sorting/canvas_above.h"

using namespace Engine;

void UiSortLayer::Describe(Fields<UiSortLayer>& fields) {
    fields.Add("offect", &UiSortLayer::offect);
    fields.Add("checkParent", &UiSortLayer::checkParent);
}

void UiSortLayer::CheckAndUpdateSorting() {
    Canvas& canvas = *SceneObjectExtension::GetOrAddComponent<Canvas>(Owner());
    canvas.overrideSorting = true;
    // The search starts at the parent, so the object's own canvas is not mistaken for the one
    // above.
    canvas.sortingOrder = offect + (checkParent ? Quenmar::CanvasAbove(*this)->sortingOrder : 0);
}
