#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

// The characters that a text shows, each with the colour that a tag gives it.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

// Any colour that ParseColor reads, or a name such as "red".
std::optional<Color> ParseMarkupColor(std::string_view value);

// With `richText`, "<color=#RRGGBB>...</color>" is markup: tags nest, an open one runs to the end,
// and the colour may be any that ParseMarkupColor reads. What is no such tag
// shows as it is written. Bytes that are not UTF-8 become the replacement character.
StyledText ParseMarkup(std::string_view text, bool richText);

}  // namespace Engine
