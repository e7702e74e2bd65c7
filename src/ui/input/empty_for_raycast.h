#pragma once

#include "engine/ui/graphics/graphic.h"

// An area that pointers hit, and that costs nothing to draw.
class EmptyForRaycast : public Engine::Graphic {
private:
    void OnPopulateMesh(Engine::Mesh&) override {}
};
