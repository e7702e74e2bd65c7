/*
 * Converts between text, numbers, vectors and colours, and cuts or compares floating-point values.
 * Vector texts are split by ParseComponents, which reads each part through StrToFloat, so a bad
 * part becomes 0 while a missing one fails the whole. The functions that cut decimals share
 * Truncate, which works on the printed value.
 */
#include "core/tools/value_tools.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Quenmar::Tools {
namespace {

using namespace Engine;

constexpr double kNearest = 1e-6;

// Needs N - 1 commas. The last component takes all the text that remains, so with N = 3 the text
// "1,2,3,4" leaves "3,4" for it.
template <int N>
std::optional<glm::vec<N, float>> ParseComponents(std::string_view text) {
    glm::vec<N, float> components;
    for (int axis = 0; axis < N - 1; ++axis) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        components[axis] = StrToFloat(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    components[N - 1] = StrToFloat(text);
    return components;
}

// Works on the digits, since 0.29 times 100 is just below 29.
template <class Real>
Real Truncate(Real value, std::size_t decimals) {
    std::array<char, 400> buffer{};  // holds any double without an exponent
    // Without a precision, to_chars writes the shortest digits that read back as the same value,
    // so 0.29 is "0.29".
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
    const std::string_view digits(buffer.data(), end);

    const std::size_t point = digits.find('.');
    // Whole numbers, infinities and NaN have no point and come back unchanged.
    if (point == std::string_view::npos) return value;
    // For 1.2345 and 2 decimals the point is at 1, so 4 characters remain: "1.23". A shorter text
    // is taken whole, and negative values are cut towards zero.
    return ParseNumber<Real>(digits.substr(0, point + 1 + decimals)).value_or(value);
}

}  // namespace

float StrToFloat(std::string_view text, float defaultValue) {
    return ParseNumber<float>(text).value_or(defaultValue);
}

std::int64_t StrToLong(std::string_view text, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(text).value_or(defaultValue);
}

int StrToInt(std::string_view text, int defaultValue) {
    return ParseNumber<int>(text).value_or(defaultValue);
}

Vector2 StrToVector2(std::string_view text) {
    return ParseComponents<2>(text).value_or(Vector2());
}

Vector3 StrToVector3(std::string_view text) {
    return ParseComponents<3>(text).value_or(Vector3());
}

Quaternion StrToQuaternion(std::string_view text) {
    const std::optional<Vector4> q = ParseComponents<4>(text);
    // The constructor takes w first, though the text has it last.
    return q ? Quaternion(q->w, q->x, q->y, q->z) : Quaternion();
}

std::string ToStringVector3(Vector3 vector) {
    // StrToVector3 reads the empty text back as zero, so the round trip holds.
    return vector == Vector3() ? "" : fmt::format("{0},{1},{2}", vector.x, vector.y, vector.z);
}

Color StringToColor(std::string_view text, Color defaultColor) {
    if (text.empty()) return defaultColor;
    const std::string_view digits = Trim(text);
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), rgb, 16);
    // All the digits must be used up, so "12G" throws. So does a text of blanks, which is not
    // empty until trimmed.
    if (error != std::errc() || end != digits.end()) {
        throw FormatError("\"{}\" is not a hexadecimal number", text);
    }
    return IntToColor(static_cast<int>(rgb));
}

Color IntToColor(int rgb) {
    // The mask drops the higher bits, sign included: 0x80FF0000 gives the same red as 0xFF0000.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

double GetTwoDoubleValue(double value) {
    return Truncate(value, 2);
}

double GetThreeDoubleValue(double value) {
    return Truncate(value, 3);
}

double GetFourDoubleValue(double value) {
    return Truncate(value, 4);
}

float GetTwoFloatValue(float value) {
    // Stays in float: widened to double, 0.29f would print as 0.28999... and be cut to 0.28.
    return Truncate(value, 2);
}

float GetThreeFloatValue(float value) {
    return Truncate(value, 3);
}

bool IsFloatNearest(float a, float b) {
    // From 16 up, neighbouring floats are more than 1e-6 apart, so only equal ones pass there.
    return std::abs(a - b) < static_cast<float>(kNearest);
}

bool IsDoubleNearest(double a, double b) {
    return std::abs(a - b) < kNearest;
}

}  // namespace Quenmar::Tools
