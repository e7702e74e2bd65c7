#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/glyph_atlas.h"

struct FT_FaceRec_;

namespace Engine {

// The pictures of a text's characters, all in one texture.
struct GlyphRun {
    std::shared_ptr<Texture> texture;
    int pixelSize = 0;
    std::vector<Glyph> glyphs;  // one for each character
};

// An outline font, from a ".ttf", ".ttc" or ".otf" file. Its measures are fractions of the font
// size, unhinted, so a text wraps the same on every screen.
class Font : public Asset {
public:
    // Throws a FormatError if the file is no such font.
    explicit Font(Bytes file);

    // Latin and Chinese. Throws if its file cannot be read.
    static const std::shared_ptr<Font>& Default();

    // From the top of a line to its baseline, and to the top of the next.
    float Ascent() const;
    float LineHeight() const;

    float Advance(char32_t character);

    // Draws what has not been drawn before. The run has a smaller size than asked for where that is
    // huge, or the characters would not fit one texture.
    GlyphRun Rasterize(std::u32string_view characters, int pixelSize);

private:
    struct CloseFace {
        void operator()(FT_FaceRec_* face) const;
    };

    unsigned GlyphIndex(char32_t character) const;
    GlyphBitmap Render(char32_t character, int pixelSize);
    bool TryRasterize(std::u32string_view characters, GlyphRun& run);

    Bytes _file;  // the face reads from it
    std::unique_ptr<FT_FaceRec_, CloseFace> _face;
    std::unordered_map<char32_t, float> _advances;
    GlyphAtlas _atlas;
};

}  // namespace Engine
