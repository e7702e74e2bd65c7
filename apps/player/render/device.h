#pragma once

#include <memory>
#include <optional>

#include "engine/media/graphics/material.h"
#include "engine/media/graphics/mesh.h"

namespace Host {

// Everything about a draw call but its triangles. Neighbours with equal states share one call.
struct DrawState {
    const Engine::Material* material = nullptr;
    std::shared_ptr<const Engine::Texture> texture;     // null for white
    const Engine::PropertyBlock* properties = nullptr;  // override the material's; may be null
    Engine::Matrix4 meshToSpace;
    Engine::Matrix4 spaceToClip;
    std::optional<Engine::Rect> clip;  // in the space between the two matrices

    bool operator==(const DrawState&) const = default;
};

// All that the player needs of a graphics API.
class Device {
public:
    virtual ~Device() = default;

    // Begins a picture of that size, off screen.
    virtual void Begin(int width, int height) = 0;
    virtual void Clear(Engine::Color color) = 0;
    virtual void Draw(const DrawState& state, const Engine::Mesh& triangles) = 0;

    // Scales the picture into that part of the window, and blackens the rest.
    virtual void Present(const Engine::Rect& area) = 0;
    virtual Engine::Texture ReadPicture() = 0;
};

}  // namespace Host
