#pragma once

#include "engine/media/drawing/renderer.h"
#include "engine/media/graphics/sprite.h"

namespace Engine {

enum class ParticleRenderMode {
    Billboard,  // a square about the particle
    Stretch,    // a streak that trails it, with the right side of the picture in front
};

inline const char* EnumNames(ParticleRenderMode) {
    return "Billboard Stretch";
}

// Draws the particles of the ParticleSystem on its object, facing the main camera.
class ParticleSystemRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;  // null for the material's texture
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;

    // A streak's length over its width. The transform's x scale multiplies it, sign and all, so a
    // mirrored effect negates this to keep its streaks behind their particles.
    float lengthScale = 2;

    static void Describe(Fields<ParticleSystemRenderer>& fields);

private:
    void Draw(DrawItem item) override;

    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();  // in the world
};

}  // namespace Engine
