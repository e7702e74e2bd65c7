#pragma once

#include <memory>
#include <optional>

#include "engine/media/graphics/texture.h"

namespace Engine {

// A rectangle of a texture. An image file serves as the sprite of all of it; a ".sprite" file gives
// these fields.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    std::optional<Rect> rect;   // in pixels from the bottom left; none for the whole texture
    Vector2 pivot{0.5f, 0.5f};  // as a fraction of the rectangle
    Vector4 border;             // what slicing leaves unstretched: left, bottom, right, top pixels
    float pixelsPerUnit = 100;

    static void Describe(Fields<Sprite>& fields);

    // The sprite of a whole texture, and the same one while anyone holds it. Null for other assets.
    static std::shared_ptr<Sprite> From(const std::shared_ptr<Asset>& asset);

    // In pixels.
    Rect TextureRect() const;

    // In texture coordinates: all of it, and the part inside the border.
    Rect OuterUv() const { return UvInside({}); }
    Rect InnerUv() const { return UvInside(border); }

    // In world units about the pivot.
    Rect Bounds() const;

private:
    Vector2 TextureSize() const;
    Rect UvInside(Vector4 margins) const;
};

}  // namespace Engine
