/*
 * Draws a sprite as a single quad, which is kept between frames and tinted through the draw item.
 */
#include "engine/media/drawing/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
}

void SpriteRenderer::Draw(DrawItem item) {
    if (!sprite) return;
    // Compares the values, not the sprite's pointer, so a sprite whose rectangles change in place
    // also gets a new quad.
    if (sprite->Bounds() != _bounds || sprite->OuterUv() != _uv) {
        _bounds = sprite->Bounds();
        _uv = sprite->OuterUv();
        _quad->Clear();
        _quad->AddQuad(_bounds, _uv);
    }
    item.mesh = _quad;
    item.texture = sprite->texture;
    item.tint = color;
    DrawList::Current().Submit(std::move(item));
}

}  // namespace Engine
