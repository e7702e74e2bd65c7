/*
 * Measures a text and builds its mesh. Both parse the markup and break the lines afresh, but only
 * the mesh build stores its lines and texture, so measuring leaves the description of the last
 * mesh alone. The build breaks and truncates lines first, then rasterizes what remains and places
 * one quad for each character.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Keeps a line that fits exactly from being dropped by rounding.
constexpr float kHeightTolerance = 0.01f;

// Far beyond what a font draws; it only keeps the conversion to an integer safe.
constexpr float kHugePixelSize = 1e6f;

void AddGlyph(Mesh& mesh, const Glyph& glyph, Vector2 pen, float scale, Color32 color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{
            .position = {pen + (glyph.bounds.Min() + glyph.bounds.Size() * at) * scale, 0},
            .color = color,
            .uv0 = glyph.uv.Min() + glyph.uv.Size() * at};
    };
    mesh.AddQuad({corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::_text);
    fields.Add("font", &Text::_font);
    fields.Add("fontSize", &Text::_fontSize);
    fields.Add("lineSpacing", &Text::_lineSpacing);
    fields.Add("supportRichText", &Text::_richText);
    fields.Add("alignment", &Text::_alignment);
    fields.Add("horizontalOverflow", &Text::_horizontalOverflow);
    fields.Add("verticalOverflow", &Text::_verticalOverflow);
}

float Text::PreferredWidth() const {
    // There is at least one line, so the maximum exists. Rounding up keeps the preferred width
    // from being narrower than the text.
    return std::ceil(std::ranges::max(Break(INFINITY), {}, &TextLine::width).width);
}

float Text::PreferredHeight() const {
    return std::ceil(HeightOf(Break(WrapWidth()).size()));
}

LayoutSize Text::MeasureLayout(int axis) {
    // The height depends on the width the rectangle has now, so the width must be laid out before
    // axis 1 is measured.
    return {0, axis == 0 ? PreferredWidth() : PreferredHeight()};
}

void Text::OnPopulateMesh(Mesh& mesh) {
    const StyledText styled = ParseMarkup(_text, _richText);
    _lines = BreakLines(styled.characters, GetFont(), EmSize(), WrapWidth());
    if (_verticalOverflow == VerticalWrap::Truncate) {
        const float room = GetRectTransform().GetRect().height + kHeightTolerance;
        while (_lines.size() > 1 && HeightOf(_lines.size()) > room) _lines.pop_back();
    }

    // Characters after the last kept line are not drawn. The run starts at the first character, so
    // its glyphs have the same indices as the styled text.
    const GlyphRun run = GetFont().Rasterize(
        std::u32string_view(styled.characters).substr(0, VisibleCharacterCount()),
        static_cast<int>(std::round(std::min(EmSize() * PixelsPerUnit(), kHugePixelSize))));
    // Holding the texture keeps this mesh valid when the font moves on to another atlas.
    _atlas = run.texture;
    AddCharacters(mesh, styled, run);
}

void Text::AddCharacters(Mesh& mesh, const StyledText& styled, const GlyphRun& run) const {
    Font& font = GetFont();
    const Rect& area = GetRectTransform().GetRect();
    const Vector2 share = LeadingShare(_alignment);
    // With 100 units of height, 40 of text and a share of 0.5, the text starts 30 below the top.
    const float top = area.Max().y - (area.height - HeightOf(_lines.size())) * share.y;
    // Uses the size the run really has, so a run drawn smaller than asked still fills the same
    // space.
    const float unitsPerGlyphPixel = EmSize() / run.pixelSize;

    Vector2 pen{0, top - font.Ascent() * EmSize()};
    for (const TextLine& line : _lines) {
        pen.x = area.x + (area.width - line.width) * share.x;
        for (int i = line.start; i < line.end; ++i) {
            const std::optional<Color>& tag = styled.colors[i];
            // Only a copy of the pen is rounded, so errors do not add up along the line. At 2
            // pixels per unit, 10.3 becomes 10.5.
            const Vector2 onPixel = glm::round(pen * PixelsPerUnit()) / PixelsPerUnit();
            AddGlyph(mesh, run.glyphs[i], onPixel, unitsPerGlyphPixel,
                     Color32::From(tag ? tag->WithAlpha(tag->a * color.a) : color));
            pen.x += font.Advance(styled.characters[i]) * EmSize();
        }
        pen.y -= LinePitch();
    }
}

float Text::WrapWidth() const {
    const bool wraps = _horizontalOverflow == HorizontalWrap::Wrap;
    return wraps ? GetRectTransform().GetRect().width : INFINITY;
}

float Text::LinePitch() const {
    return GetFont().LineHeight() * EmSize() * _lineSpacing;
}

float Text::HeightOf(std::size_t lineCount) const {
    // Spacing applies only between lines: three lines of height 20 at spacing 1.5 take 20 + 2 * 30
    // = 80. The count must be at least 1, as it is unsigned and would wrap.
    return GetFont().LineHeight() * EmSize() + LinePitch() * (lineCount - 1);
}

std::vector<TextLine> Text::Break(float maxWidth) const {
    return BreakLines(ParseMarkup(_text, _richText).characters, GetFont(), EmSize(), maxWidth);
}

}  // namespace Engine
