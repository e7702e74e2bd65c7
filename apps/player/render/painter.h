#pragma once

#include "engine/media/drawing/draw_list.h"
#include "player/render/device.h"

namespace Host {

// Turns the draw list into as few draw calls as its order allows: meshes that follow each other
// with the same material, texture and clip are moved into their common space and drawn as one.
class Painter {
public:
    void Paint(Engine::DrawList& list, Device& device);

private:
    void Append(const Engine::DrawItem& item, const Engine::Matrix4& matrix);
    void Flush(Device& device);

    DrawState _state;
    Engine::Mesh _batch;  // kept for its memory
};

}  // namespace Host
