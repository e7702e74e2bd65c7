/*
 * Reads and writes the order of the canvas on its own object, and sends each new order to the
 * subscribers.
 */
#include "ui/sorting/observable_sorting_order_trigger.h"

#include "engine/ui/canvas/canvas.h"

using namespace Engine;

int ObservableSortingOrderTrigger::SortingOrder() {
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->sortingOrder : 0;
}

void ObservableSortingOrderTrigger::SetSortingOrder(int order) {
    const Ref<Canvas> canvas = GetCanvas();
    // An equal order returns before the notice, so subscribers run only when the stored order has
    // really changed.
    if (!canvas || canvas->sortingOrder == order) return;
    canvas->sortingOrder = order;
    onSortingOrderChanged.OnNext(order);
}

Ref<Canvas> ObservableSortingOrderTrigger::GetCanvas() {
    if (Owner().IsDestroyed()) return {};
    if (Ref<Canvas> canvas = GetComponent<Canvas>()) return canvas;
    return Owner().AddComponent<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; });
}
