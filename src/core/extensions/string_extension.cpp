/*
 * Wraps texts in delimiters, finds the end of a nested quotation and changes the case of a first
 * letter. Where characters matter, the UTF-8 is decoded first, so none is cut in the middle.
 */
#include "core/extensions/string_extension.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace StringExtension {
namespace {

using namespace Engine;

std::string MapFirst(std::string_view text, std::string (*map)(std::string_view)) {
    if (text.empty()) throw ArgumentError("The empty text has no first character");
    const std::u32string characters = DecodeUtf8(text);
    return map(EncodeUtf8(characters.substr(0, 1))) + EncodeUtf8(characters.substr(1));
}

}  // namespace

std::string Quote(std::string_view text, std::string_view left, std::string_view right) {
    return fmt::format("{}{}{}", left, text, right);
}

std::string QuoteBoth(std::string_view text, std::string_view quote) {
    return Quote(text, quote, quote);
}

std::string QuoteWithDouble(std::string_view text) {
    return QuoteBoth(text, "\"");
}

// In "(a(b)c)" with start 1, the inner pair raises the depth to 1 and lowers it again at 4, so the
// answer is 6. A start past the end gives -1.
int QuoteEndIndex(std::string_view text, std::string_view left, std::string_view right, int start) {
    if (left.empty() || right.empty() || start < 0) return -1;
    const std::u32string characters = DecodeUtf8(text);
    const std::u32string opening = DecodeUtf8(left);
    const std::u32string closing = DecodeUtf8(right);

    int depth = 0;
    for (std::size_t at = start; at < characters.size();) {
        const auto rest = std::u32string_view(characters).substr(at);
        // The opening is tested first, so when both delimiters are the same text each one counts
        // as an opening and the result is -1.
        if (rest.starts_with(opening)) {
            ++depth;
            at += opening.size();
        } else if (rest.starts_with(closing)) {
            if (depth-- == 0) return static_cast<int>(at);
            at += closing.size();
        } else {
            ++at;
        }
    }
    return -1;
}

std::string UpperFirstChar(std::string_view text) {
    return MapFirst(text, ToUpper);
}

std::string LowerFirstChar(std::string_view text) {
    return MapFirst(text, ToLower);
}

}  // namespace StringExtension
