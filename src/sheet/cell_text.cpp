/*
 * Reads integers strictly, and turns text into its stored spelling and back. EscapeText and
 * UnescapeText must stay inverse for valid UTF-8: whatever the reader would take for an escape,
 * the writer has to break up by escaping its first underscore.
 */
#include "sheet/cell_text.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include <utf8.h>

namespace Brenlow::DIY {
namespace {

constexpr std::size_t HexDigits = 4;
constexpr std::size_t EscapeLength = EscapeStart.size() + HexDigits + 1;
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Tab, line feed and carriage return are the only characters below the space that XML 1.0 can
// hold.
bool XmlCanHold(char32_t c) {
    return (c >= ' ' || IsSpace(c)) && c != 0xFFFE && c != 0xFFFF;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number number = 0;
    const char* last = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "12a" is refused only by comparing
    // the end. An empty text or an overflow comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), last, number, base);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

// The unit named by the "_xHHHH" that `text` starts with.
std::optional<char16_t> OpenedEscape(std::string_view text) {
    // The seventh character is not examined here, but the length check ensures that there is one
    // for the callers to look at.
    if (!text.starts_with(EscapeStart) || text.size() < EscapeLength) return std::nullopt;
    return ParseWhole<std::uint16_t>(text.substr(EscapeStart.size(), HexDigits), 16);
}

std::optional<char16_t> LeadingEscape(std::string_view text) {
    const auto unit = OpenedEscape(text);
    return unit && text[EscapeLength - 1] == '_' ? unit : std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus. "+-5" keeps its plus, so that it is refused and not
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseWhole<std::int32_t>(text, 10);
}

void RequireUtf8(std::string_view text) {
    if (!utf8::is_valid(text.begin(), text.end())) {
        throw std::invalid_argument("A cell's text must be UTF-8");
    }
}

std::string EscapeText(std::string_view text) {
    std::string stored;
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        const char32_t c = utf8::next(next, text.end());

        // An underscore that would read as the start of an escape is itself escaped. What closes
        // it may be the underscore of a real escape that follows.
        bool escape = !XmlCanHold(c);
        // "_x0041_" becomes "_x005F_x0041_". If U+0001 follows "_x0041", its own escape begins
        // with the underscore that would close this one, so the first underscore is escaped then
        // too.
        if (OpenedEscape({start, text.end()})) {
            const char32_t closer = utf8::peek_next(start + EscapeLength - 1, text.end());
            escape = closer == '_' || !XmlCanHold(closer);
        }

        if (escape) {
            char spelling[EscapeLength + 1];
            // Four digits are enough: what gets here is an underscore, a control character, U+FFFE
            // or U+FFFF.
            std::snprintf(spelling, sizeof spelling, "_x%04X_", static_cast<std::uint16_t>(c));
            stored += spelling;
        } else {
            stored.append(start, next);
        }
    }
    return stored;
}

std::string UnescapeText(std::string_view stored) {
    std::string text;
    while (!stored.empty()) {
        const auto unit = LeadingEscape(stored);
        if (!unit) {
            // Bytes are copied singly, which leaves multi-byte characters intact. Decoded text is
            // not scanned again, so "_x005F_x0041_" ends as "_x0041_".
            text += stored.front();
            stored.remove_prefix(1);
            continue;
        }
        stored.remove_prefix(EscapeLength);

        // The 0 for a missing second escape is no low surrogate, so it never completes a pair.
        const char16_t pair[] = {*unit, LeadingEscape(stored).value_or(0)};
        if (IsHighSurrogate(pair[0]) && IsLowSurrogate(pair[1])) {
            // "_xD83D__xDE00_" becomes the single character U+1F600. The second escape is consumed
            // only here; otherwise the next round reads it.
            utf8::utf16to8(std::begin(pair), std::end(pair), std::back_inserter(text));
            stored.remove_prefix(EscapeLength);
        } else {
            // A lone surrogate has no UTF-8 form, and utf8::append would throw on it.
            const bool unpaired = IsHighSurrogate(*unit) || IsLowSurrogate(*unit);
            utf8::append(unpaired ? ReplacementCharacter : *unit, std::back_inserter(text));
        }
    }
    return text;
}

}  // namespace Brenlow::DIY
