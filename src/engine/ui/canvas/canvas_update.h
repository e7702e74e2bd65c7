#pragma once

// The toolkit's steps in a frame.
namespace Engine::CanvasUpdate {

// Brings every canvas, layout and mesh up to date. The frame loop does it before drawing; call it
// to read a size or a mesh earlier.
void Rebuild();

// For the frame loop: submits the graphics to the draw list.
void Draw();

}  // namespace Engine::CanvasUpdate
