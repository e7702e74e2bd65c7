/*
 * Handles UTF-8 text, and reads and writes numbers and colours. Trim and Split return views into
 * the caller's text, which must outlive them; the other functions build new values. Case mapping
 * decodes to code points, maps them and encodes again, and decoding repairs invalid input through
 * ValidUtf8. The parsers answer malformed input with an empty optional.
 */
#include "engine/base/text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <iterator>

#include <utf8.h>

namespace Engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The C library's Unicode tables, whatever locale the process has chosen.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    std::u32string characters = DecodeUtf8(text);
    // Maps one code point to one, though the result may take a different number of bytes.
    for (char32_t& character : characters) character = map(character, UnicodeLocale());
    return EncodeUtf8(characters);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Empty or blank text leaves here, as substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty
        // piece.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string JoinPath(std::string_view first, std::string_view second) {
    return fmt::format("{}{}{}", first, first.empty() || first.ends_with('/') ? "" : "/", second);
}

std::string ValidUtf8(std::string_view text) {
    // The library throws on a sequence that the end cuts short, so the end is padded.
    std::string padded(text);
    padded += ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    // Takes the padding off again. A space is never part of a longer sequence, so it is still the
    // last byte.
    valid.pop_back();
    return valid;
}

std::u32string DecodeUtf8(std::string_view text) {
    // Recurses once at most, since the repaired text is valid.
    if (!utf8::is_valid(text.begin(), text.end())) return DecodeUtf8(ValidUtf8(text));
    std::u32string characters;
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, towupper_l);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, towlower_l);
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars reads a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses values out of range, such as "300" for a std::uint8_t, and trailing characters, as
    // in "12px".
    if (error != std::errc() || stop != end) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;  // the library also reads "nan" and "inf"
    return value;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here.
template std::optional<std::uint8_t> ParseNumber(std::string_view);
template std::optional<std::int32_t> ParseNumber(std::string_view);
template std::optional<std::uint32_t> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Three or four digits are read singly, six or eight in pairs. Five pick pairs and then fail
    // the length check.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    // Starting at 1 makes a colour without alpha digits opaque.
    Vector4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        const char* end = text.data() + digits;
        if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
        // A single digit equals its doubled form: "8" gives 8/15, the same as "88" with 136/255.
        channels[channel] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels.x, channels.y, channels.z, channels.w};
}

std::string ToHexRgb(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

}  // namespace Engine
