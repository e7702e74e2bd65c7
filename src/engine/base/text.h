#pragma once

// Text is UTF-8 throughout, and a character is a code point. Nothing here depends on the locale.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"

namespace Engine {

// Without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

// Always at least one piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Puts one "/" between the two, unless the first ends with one. For asset paths and addresses.
std::string JoinPath(std::string_view first, std::string_view second);

// Bytes that are not UTF-8 become the replacement character.
std::string ValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// By Unicode's simple mapping, one character to one.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Two lowercase digits a byte.
std::string ToHex(ByteView bytes);

// A decimal number, with an optional sign and white space around it; nothing for any other text or
// for a value that T cannot hold. T is float, double, or an integer of 8 (unsigned), 32 or 64 bits.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

// "RRGGBB", in upper case.
std::string ToHexRgb(Color color);

// A pointer, an optional or a reference: something that may hold no value.
template <class T>
concept Nullable = !std::is_array_v<T> && requires(const T& value) {
    static_cast<bool>(value);
    *value;
};

// The value it holds; of a C string, the whole text.
template <Nullable T>
decltype(auto) Pointee(const T& value) {
    if constexpr (std::convertible_to<T, const char*>) {
        return std::string_view(value);
    } else {
        return *value;
    }
}

// The ordinary text of a value: "True" or "False", the shortest digits that read back as the same
// number, an enumerator's number, what the type's own ToString gives, or else what fmt makes of it.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (requires { std::string(value.ToString()); }) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::to_string(static_cast<std::int64_t>(value));
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace Engine

// "(1, 2.5, 3)"; a format such as {:.1f} applies to each component.
template <glm::length_t N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<float> {
    auto format(const glm::vec<N, float>& vector, format_context& context) const {
        for (glm::length_t axis = 0; axis < N; ++axis) {
            context.advance_to(fmt::format_to(context.out(), "{}", axis == 0 ? "(" : ", "));
            context.advance_to(formatter<float>::format(vector[axis], context));
        }
        return fmt::format_to(context.out(), ")");
    }
};
