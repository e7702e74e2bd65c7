#pragma once

#include "engine/media/graphics/mesh.h"

namespace Engine {

// Cuts the quad last added to `mesh`, which must be convex and of one colour, down to what lies
// inside `bounds`.
void ClipLastQuad(Mesh& mesh, const Rect& bounds);

}  // namespace Engine
