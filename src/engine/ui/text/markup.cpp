#include "engine/ui/text/markup.h"

#include <utility>

#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

// Bounds the search for a tag's end, so that a text of open brackets is still read in one pass.
constexpr std::size_t kMaxTagLength = 24;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000"},    {"white", "#FFF"},     {"grey", "#808080"},  {"red", "#F00"},
    {"green", "#008000"}, {"blue", "#00F"},      {"yellow", "#FF0"},   {"cyan", "#0FF"},
    {"magenta", "#F0F"},  {"orange", "#FFA500"}, {"purple", "#800080"}};

// Applies the tag at the start of `rest` to the open colours. Gives its length, or 0 if it is none.
std::size_t TakeTag(std::u32string_view rest, std::vector<Color>& open) {
    if (rest.starts_with(kClose) && !open.empty()) {
        open.pop_back();
        return kClose.size();
    }
    if (!rest.starts_with(kOpen)) return 0;
    const std::size_t end = rest.substr(0, kMaxTagLength).find(U'>');
    if (end == std::u32string_view::npos) return 0;
    const auto color = ParseMarkupColor(EncodeUtf8(rest.substr(kOpen.size(), end - kOpen.size())));
    if (!color) return 0;
    open.push_back(*color);
    return end + 1;
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
    for (const auto& [name, digits] : kColorNames) {
        if (name == value) return ParseColor(digits);
    }
    return ParseColor(value);
}

StyledText ParseMarkup(std::string_view text, bool richText) {
    const std::u32string source = DecodeUtf8(text);
    StyledText styled;
    std::vector<Color> open;
    for (std::u32string_view rest = source; !rest.empty();) {
        const std::size_t tagLength = richText ? TakeTag(rest, open) : 0;
        if (tagLength == 0) {
            styled.characters += rest.front();
            styled.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        }
        rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    return styled;
}

}  // namespace Engine
