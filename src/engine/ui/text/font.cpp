/*
 * Reads outline fonts through FreeType, measures characters in fractions of the font size, and
 * draws them into a glyph atlas on demand. Measuring works in unscaled font units and fills its
 * own cache, so it needs no pixel size and no atlas. Drawing looks a character up by its pixel
 * size, renders it if it is new, and starts another atlas when the current one is full.
 */
#include "engine/ui/text/font.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/base/files.h"

namespace Engine {
namespace {

constexpr int kFirstAtlasSide = 512;
constexpr int kMaxAtlasSide = 2048;
constexpr int kMaxPixelSize = 256;

// A glyph that is larger than this many times the font size is taken for damage.
constexpr int kMaxGlyphEms = 4;
constexpr int kSubpixels = 64;  // FreeType measures in 26.6 fixed point
constexpr int kSpacesPerTab = 4;

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw Error("FreeType could not be started");
        return started;
    }();
    return library;
}

bool IsControl(char32_t character) {
    return character < U' ';
}

}  // namespace

void Font::CloseFace::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

Font::Font(Bytes file) : _file(std::move(file)), _atlas(kFirstAtlasSide) {
    FT_Face face = nullptr;
    const auto size = static_cast<FT_Long>(_file.size());
    // The face is owned before it is checked, so the throw below also closes it. Index 0 takes the
    // first font of a collection.
    if (FT_New_Memory_Face(Library(), _file.data(), size, 0, &face) == 0) _face.reset(face);
    if (!_face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0 || !face->charmap) {
        throw FormatError("the font is damaged, or has no outlines");
    }
}

const std::shared_ptr<Font>& Font::Default() {
    static auto& font = *new auto(std::make_shared<Font>(ReadFile(QUENMAR_DEFAULT_FONT)));
    return font;
}

float Font::Ascent() const {
    return static_cast<float>(_face->ascender) / _face->units_per_EM;
}

float Font::LineHeight() const {
    return static_cast<float>(_face->height) / _face->units_per_EM;
}

float Font::Advance(char32_t character) {
    if (character == U'\t') return kSpacesPerTab * Advance(U' ');
    if (IsControl(character)) return 0;

    // A new entry starts at 0 and keeps it if FreeType gives no advance, so a failure is not tried
    // again. An advance of 500 units in an em of 1000 is stored as 0.5.
    const auto [known, isNew] = _advances.try_emplace(character);
    FT_Fixed units = 0;
    if (isNew &&
        FT_Get_Advance(_face.get(), GlyphIndex(character), FT_LOAD_NO_SCALE, &units) == 0) {
        known->second = static_cast<float>(units) / _face->units_per_EM;
    }
    return known->second;
}

GlyphRun Font::Rasterize(std::u32string_view characters, int pixelSize) {
    GlyphRun run{.pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize)};
    bool hadLargestAtlasToItself = false;
    // A full atlas of 512 gives way to one of 1024, then 2048. Only when an empty atlas of 2048 is
    // still too small does the size halve, say from 256 to 128. Halving 1 gives 0, which ends the
    // loop with an error.
    while (!TryRasterize(characters, run)) {
        if (hadLargestAtlasToItself) run.pixelSize /= 2;
        if (run.pixelSize == 0) throw Error("A text has too many different characters");

        // The texts that use the full atlas keep its texture until they are rebuilt.
        const int side = std::min(2 * _atlas.GetTexture()->Width(), kMaxAtlasSide);
        _atlas = GlyphAtlas(side);
        hadLargestAtlasToItself = side == kMaxAtlasSide;
    }
    run.texture = _atlas.GetTexture();
    return run;
}

bool Font::TryRasterize(std::u32string_view characters, GlyphRun& run) {
    // A failed attempt leaves glyphs whose places belong to the atlas that was given up.
    run.glyphs.clear();
    for (const char32_t character : characters) {
        const GlyphAtlas::Key key{character, run.pixelSize};
        const Glyph* glyph = _atlas.Find(key);
        if (!glyph) glyph = _atlas.Add(key, Render(character, run.pixelSize));
        if (!glyph) return false;
        run.glyphs.push_back(*glyph);
    }
    return true;
}

// A character that the font lacks shows as the replacement character, or else as a question mark.
unsigned Font::GlyphIndex(char32_t character) const {
    for (const char32_t candidate : {character, U'\uFFFD', U'?'}) {
        if (const unsigned index = FT_Get_Char_Index(_face.get(), candidate)) return index;
    }
    // Glyph 0 is the font's own picture for a missing character.
    return 0;
}

// The pixels last until the next call. A glyph that cannot be drawn is blank.
GlyphBitmap Font::Render(char32_t character, int pixelSize) {
    if (IsControl(character) || FT_Set_Pixel_Sizes(_face.get(), 0, pixelSize) != 0) return {};
    // Unhinted outlines match the unhinted advances, and embedded bitmaps would come in sizes of
    // their own.
    const FT_Int32 outlineOnly = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(_face.get(), GlyphIndex(character), outlineOnly) != 0) return {};

    FT_GlyphSlot slot = _face->glyph;
    // At 32 pixels this is 4 * 32 * 64 = 8192, or 128 pixels. The test comes before rendering, so
    // no huge bitmap is made.
    const FT_Pos limit = kMaxGlyphEms * pixelSize * kSubpixels;
    if (slot->metrics.width > limit || slot->metrics.height > limit) return {};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    // The atlas copies one byte per pixel from the top row down, so other formats and upward rows
    // are left blank.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer || bitmap.pitch < 0) return {};
    return {bitmap.buffer,
            static_cast<int>(bitmap.width),
            static_cast<int>(bitmap.rows),
            bitmap.pitch,
            slot->bitmap_left,
            slot->bitmap_top};
}

}  // namespace Engine
