#pragma once

#include "engine/media/drawing/renderer.h"
#include "engine/media/graphics/sprite.h"

namespace Engine {

// Draws a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();

    static void Describe(Fields<SpriteRenderer>& fields);

private:
    void Draw(DrawItem item) override;

    std::shared_ptr<Mesh> _quad = std::make_shared<Mesh>();
    Rect _bounds;  // with _uv, what the quad was built from
    Rect _uv;
};

}  // namespace Engine
