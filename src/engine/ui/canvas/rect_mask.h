#pragma once

#include "engine/scene/rect_transform.h"

namespace Engine {

// Clips the graphics on and below its object to its rectangle, for drawing and for pointers. The
// clip stays upright in the root canvas: a turned mask clips to the box around it.
class RectMask : public Component {
public:
    // In the space of the root canvas; empty without one.
    Rect CanvasRect() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
