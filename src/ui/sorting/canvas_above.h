#pragma once

#include "engine/ui/canvas/canvas.h"

namespace Quenmar {

// The nearest canvas from a component's parent upwards, or none.
inline Engine::Ref<Engine::Canvas> CanvasAbove(const Engine::Component& component) {
    const Engine::SceneObject* parent = component.Owner().Parent();
    return parent ? Engine::Canvas::Of(*parent) : nullptr;
}

}  // namespace Quenmar
