/*
 * Registers the sorting components with the engine, one RegisterComponent call for each type. A
 * component type added to this folder needs a call of its own in RegisterSortingTypes.
 */
#include "ui/sorting/register_types.h"

#include "ui/sorting/observable_sorting_order_trigger.h"
#include "ui/sorting/sort_canvas_child_order.h"
#include "ui/sorting/ui_auto_sort_order.h"
#include "ui/sorting/ui_effect_component.h"
#include "ui/sorting/ui_safe_area.h"
#include "ui/sorting/ui_sort_layer.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterSortingTypes() {
    RegisterComponent<SortCanvasChildOrder>();
    RegisterComponent<ObservableSortingOrderTrigger>();
    RegisterComponent<UIAutoSortOrder>();
    RegisterComponent<UiSortLayer>();
    RegisterComponent<UIEffectComponent>();
    RegisterComponent<UISafeArea>();
}

}  // namespace Quenmar
