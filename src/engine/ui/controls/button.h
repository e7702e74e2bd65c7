#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

// Raises `onClick` when it is tapped, or clicked with the left button.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override {
        if (Accepts(event)) onClick();
    }
};

}  // namespace Engine
