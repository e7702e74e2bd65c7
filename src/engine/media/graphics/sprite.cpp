/*
 * Works out a sprite's pixel rectangle, texture coordinates and world bounds from its fields, and
 * makes a shared sprite for a whole texture on demand.
 */
#include "engine/media/graphics/sprite.h"

namespace Engine {

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("texture", &Sprite::texture);
    fields.Add("rect", &Sprite::rect);
    fields.Add("pivot", &Sprite::pivot);
    fields.Add("border", &Sprite::border);
    fields.Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::From(const std::shared_ptr<Asset>& asset) {
    const auto texture = std::dynamic_pointer_cast<Texture>(asset);
    if (!texture) return nullptr;
    // The texture holds this sprite weakly, because the sprite owns the texture and two owning
    // pointers would keep both alive for good. A sprite since given another texture is not reused.
    if (auto known = texture->_wholeSprite.lock(); known && known->texture == texture) return known;

    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->texture = texture;
    texture->_wholeSprite = sprite;
    return sprite;
}

Rect Sprite::TextureRect() const {
    return rect.value_or(Rect::FromMinMax({}, TextureSize()));
}

Rect Sprite::Bounds() const {
    if (!(pixelsPerUnit > 0)) return {};
    const Vector2 size = TextureRect().Size() / pixelsPerUnit;
    // With the pivot at its centre, 200 by 100 pixels at 100 a unit span (-1, -0.5) to (1, 0.5).
    return Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size);
}

Vector2 Sprite::TextureSize() const {
    return (texture ? texture : Texture::White())->Size();
}

Rect Sprite::UvInside(Vector4 margins) const {
    const Rect pixels = TextureRect();
    return Rect::FromMinMax((pixels.Min() + Vector2(margins.x, margins.y)) / TextureSize(),
                            (pixels.Max() - Vector2(margins.z, margins.w)) / TextureSize());
}

}  // namespace Engine
