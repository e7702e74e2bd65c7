#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

namespace Engine {
namespace {

// Clear pixels inside each glyph's quad, so that its edge is filtered and not cut off. They also
// give a space a quad with an area, which mesh effects can divide by.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int side)
    : _texture(std::make_shared<Texture>(side, side, TextureFormat::Alpha8)) {}

const Glyph* GlyphAtlas::Find(Key key) const {
    const auto found = _glyphs.find(key);
    return found == _glyphs.end() ? nullptr : &found->second;
}

const Glyph* GlyphAtlas::Add(Key key, const GlyphBitmap& bitmap) {
    const int side = _texture->Width();
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * kMargin;
    if (_next.x + size.x > side) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (_next.x + size.x > side || _next.y + size.y > side) return nullptr;

    const std::span<std::uint8_t> pixels = _texture->EditPixels();
    for (int row = 0; row < bitmap.height; ++row) {
        const int y = _next.y + kMargin + bitmap.height - 1 - row;
        std::copy_n(bitmap.pixels + row * bitmap.pitch, bitmap.width,
                    &pixels[y * side + _next.x + kMargin]);
    }

    const Vector2 corner(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
    const Glyph glyph{Rect::FromMinMax(corner, corner + Vector2(size)),
                      Rect::FromMinMax(Vector2(_next) / _texture->Size(),
                                       Vector2(_next + size) / _texture->Size())};
    _next.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return &(_glyphs[key] = glyph);
}

}  // namespace Engine
