#pragma once

#include "engine/scene/component.h"

// Gives its object a canvas with an order of its own, once at the start and when asked.
class UiSortLayer : public Engine::Component {
public:
    int offect = 0;
    bool checkParent = false;  // `offect` counts from the canvas above, which must exist

    static void Describe(Engine::Fields<UiSortLayer>& fields);

    void CheckAndUpdateSorting();

private:
    void OnStarted() override { CheckAndUpdateSorting(); }
};
