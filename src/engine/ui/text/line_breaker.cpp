/*
 * Splits a text into lines greedily, each taking as many characters as fit and the next starting
 * where it ended. The lines therefore cover the text without gaps.
 */
#include "engine/ui/text/line_breaker.h"

#include <optional>

#include "engine/ui/text/font.h"

namespace Engine {
namespace {

constexpr std::u32string_view kSpaces = U" \t\r\n";
constexpr std::u32string_view kNeverStartALine = U"，。、；：？！）》】」』”’…,.;:?!)]%";
constexpr std::u32string_view kNeverEndALine = U"（《【「『“‘([";

// From here on come the scripts that are written without spaces.
constexpr char32_t kFirstIdeographic = 0x2E80;

// Keeps a line that fits exactly from being broken by rounding.
constexpr float kFitTolerance = 0.01f;

bool IsAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

// The order matters: a space allows a break even before closing punctuation, and punctuation is
// tested before the ideographic rule, which would otherwise part "中" from "，".
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsAmong(kSpaces, before)) return true;
    if (IsAmong(kNeverEndALine, before) || IsAmong(kNeverStartALine, after)) return false;
    return before == U'-' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

TextLine LineFrom(int start, std::u32string_view characters, Font& font, float fontSize,
                  float maxWidth) {
    TextLine line{start, start};
    std::optional<TextLine> atLastBreak;
    float pen = 0;
    for (const char32_t character : characters.substr(start)) {
        pen += font.Advance(character) * fontSize;
        // Spaces move the pen but not the width, so those at the end never overflow. With advances
        // of 10 and a width of 35, "ab cd" reaches 40 at "c" and returns "ab " with width 20.
        if (!IsAmong(kSpaces, character)) {
            // The first character is taken however wide it is, without which BreakLines would
            // never advance.
            if (line.end > start) {
                if (CanBreakBetween(characters[line.end - 1], character)) atLastBreak = line;
                if (pen > maxWidth + kFitTolerance) return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        ++line.end;
        if (character == U'\n') break;
    }
    return line;
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view characters, Font& font, float fontSize,
                                 float maxWidth) {
    const int count = static_cast<int>(characters.size());
    std::vector<TextLine> lines;
    for (int start = 0; start < count; start = lines.back().end) {
        lines.push_back(LineFrom(start, characters, font, fontSize, maxWidth));
    }
    // "a\n" gives a second, empty line, and an empty text gives one.
    if (characters.empty() || characters.back() == U'\n') lines.push_back({count, count});
    return lines;
}

}  // namespace Engine
