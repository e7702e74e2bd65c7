#pragma once

#include "engine/scene/observable_trigger.h"

namespace Engine {
class Canvas;
}

// The order of the canvas on its object, as a stream. Change a panel's order here, not on its
// canvas, and the UIAutoSortOrder components that follow the panel catch up inside the call.
class ObservableSortingOrderTrigger : public Engine::ObservableTrigger {
public:
    // Both add a canvas to an object that lacks one.
    int SortingOrder();
    void SetSortingOrder(int order);

    Engine::Observable<int>& OnSortingOrderChangedAsObservable() { return onSortingOrderChanged; }

private:
    void RaiseOnCompletedOnDestroy() override { onSortingOrderChanged.OnCompleted(); }

    // None once the object is gone.
    Engine::Ref<Engine::Canvas> GetCanvas();

    Engine::Subject<int> onSortingOrderChanged;
};
