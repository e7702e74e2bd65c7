#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/media/graphics/texture.h"

namespace Engine {

// A character's picture in an atlas.
struct Glyph {
    Rect bounds;  // in pixels, from the pen's place on the baseline
    Rect uv;
};

// The coverage of one character, from its top row down.
struct GlyphBitmap {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    int left = 0, top = 0;  // from the pen
};

// One texture, filled with glyphs row by row. Nothing in it ever moves, so a mesh that was built
// from it stays good for as long as it holds the texture.
class GlyphAtlas {
public:
    using Key = std::pair<char32_t, int>;  // the character and its size in pixels

    explicit GlyphAtlas(int side);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    // Null if it has not been added.
    const Glyph* Find(Key key) const;

    // Null if there is no room.
    const Glyph* Add(Key key, const GlyphBitmap& bitmap);

private:
    std::shared_ptr<Texture> _texture;
    std::map<Key, Glyph> _glyphs;
    glm::ivec2 _next;
    int _rowHeight = 0;
};

}  // namespace Engine
