#pragma once

// How texts and integers are spelt inside a workbook.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brenlow::DIY {

// Takes an optional sign, and white space at either end.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// Throws std::invalid_argument for malformed text, which would make the whole file unreadable.
void RequireUtf8(std::string_view text);

// The format writes a character that XML cannot hold as "_xHHHH_", a UTF-16 unit in hexadecimal.
inline constexpr std::string_view EscapeStart = "_x";
std::string EscapeText(std::string_view text);
std::string UnescapeText(std::string_view stored);

}  // namespace Brenlow::DIY
