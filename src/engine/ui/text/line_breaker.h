#pragma once

#include <string_view>
#include <vector>

namespace Engine {

class Font;

// Indices count characters, without markup. A line includes the spaces or the line feed that end
// it, but its width does not.
struct TextLine {
    int start = 0;
    int end = 0;  // one past its last character
    float width = 0;
};

// Breaks at line feeds and, where a line would be wider than `maxWidth`, after a space or a hyphen
// or between Chinese characters, keeping punctuation with what it belongs to. A word that fits on
// no line is broken anywhere. There is always at least one line.
std::vector<TextLine> BreakLines(std::u32string_view characters, Font& font, float fontSize,
                                 float maxWidth);

}  // namespace Engine
