#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/alignment.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/line_breaker.h"
#include "engine/ui/text/markup.h"

namespace Engine {

// Shows a text in its rectangle. The mesh has one quad for each visible character, spaces and line
// feeds included and markup not, in the order top left, top right, bottom right, bottom left.
class Text : public Graphic, public LayoutSource {
public:
    enum class HorizontalWrap { Wrap, Overflow };

    // Truncating leaves out the lines that do not fit, but never the first.
    enum class VerticalWrap { Truncate, Overflow };

    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text) { SetSizeField(_text, text); }

    // Null stands for the default font.
    Font& GetFont() const { return _font ? *_font : *Font::Default(); }
    void SetFont(const std::shared_ptr<Font>& font) { SetSizeField(_font, font); }

    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { SetSizeField(_fontSize, size); }

    // A factor of the font's own distance between lines.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { SetSizeField(_lineSpacing, spacing); }

    // Whether colour tags are markup; see ParseMarkup. Their alpha multiplies the text's own.
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool support) { SetSizeField(_richText, support); }

    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { SetMeshField(_alignment, alignment); }

    void SetHorizontalOverflow(HorizontalWrap mode) { SetSizeField(_horizontalOverflow, mode); }
    void SetVerticalOverflow(VerticalWrap mode) { SetMeshField(_verticalOverflow, mode); }

    // The width without wrapping, and the height at the width that the rectangle has.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // What the mesh shows, as of its last rebuild. The indices are those of its quads.
    const std::vector<TextLine>& Lines() const { return _lines; }
    int VisibleCharacterCount() const { return _lines.empty() ? 0 : _lines.back().end; }

    std::shared_ptr<const Texture> MainTexture() const override { return _atlas; }
    LayoutSize MeasureLayout(int axis) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    float EmSize() const { return std::max(_fontSize, 0); }
    float WrapWidth() const;
    float LinePitch() const;
    float HeightOf(std::size_t lineCount) const;
    std::vector<TextLine> Break(float maxWidth) const;
    void AddCharacters(Mesh& mesh, const StyledText& styled, const GlyphRun& run) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    float _lineSpacing = 1;
    bool _richText = true;
    Alignment _alignment = Alignment::UpperLeft;
    HorizontalWrap _horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap _verticalOverflow = VerticalWrap::Truncate;

    std::vector<TextLine> _lines;
    std::shared_ptr<Texture> _atlas;
};

inline const char* EnumNames(Text::HorizontalWrap) {
    return "Wrap Overflow";
}

inline const char* EnumNames(Text::VerticalWrap) {
    return "Truncate Overflow";
}

}  // namespace Engine
