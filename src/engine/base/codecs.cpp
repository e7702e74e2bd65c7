/*
 * The parts of the codecs that need no template: reading floats, enumeration names and scene
 * references, plus the codecs of Rect and Color. The templates in the header call the Detail
 * functions, which report bad input through the reader's Fail.
 */
#include "engine/base/codecs.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"

namespace Engine {

float Detail::ReadFloat(const JsonReader& json) {
    const double number = json.Number();
    // Checked before the cast, since a double beyond the range of float has no defined conversion.
    // The negated test also catches not-a-number.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        json.Fail("the number is too large");
    return static_cast<float>(number);
}

void Detail::ReadFloats(const JsonReader& json, std::initializer_list<float*> values) {
    // Anything but an array becomes an empty list, so that it fails the count below with the same
    // message. The targets are written only after every number has been read, so a failure leaves
    // them as they were.
    const auto numbers = json.IsArray() ? json.As<std::vector<float>>() : std::vector<float>();
    if (numbers.size() != values.size()) {
        json.Fail(fmt::format("expected a list of {} numbers", values.size()));
    }
    for (auto number = numbers.begin(); float* value : values) *value = *number++;
}

// Counts through the names as an enumeration does: each is one more than the last unless it gives
// its own number. In "XYDirection=1 AreaRandom2D Rotate", the name "Rotate" gives 3.
std::int64_t Detail::ReadEnumName(const JsonReader& json, std::string_view names) {
    std::int64_t value = 0;
    for (const std::string_view entry : Split(names, ' ')) {
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) {
            value = ParseNumber<std::int64_t>(entry.substr(equals + 1)).value();
        }
        // Without an "=", equals is npos and substr takes the whole entry.
        if (entry.substr(0, equals) == json.Text()) return value;
        ++value;
    }
    json.Fail(fmt::format("expected one of: {}", names));
}

Object* Detail::ReadReference(const JsonReader& json, const std::type_info& type,
                              JsonContext::Accepts accepts) {
    if (json.IsNull()) return nullptr;
    // A context without a finder belongs to a file that stands apart from any scene; null is still
    // accepted there, as it needs no lookup.
    const auto& find = json.Context().findObject;
    if (!find) json.Fail("this file cannot refer to scene objects");
    if (Object* found = find(json.Text(), accepts)) return found;
    json.Fail(fmt::format("there is no {} at \"{}\"", TypeName(type), json.Text()));
}

void Detail::FailToWrite(std::string_view what) {
    throw Error("Cannot write {} as JSON", what);
}

void Codec<Rect>::Read(Rect& value, const JsonReader& json) {
    Detail::ReadFloats(json, {&value.x, &value.y, &value.width, &value.height});
}

void Codec<Rect>::Write(const Rect& value, JsonWriter json) {
    Codec<Vector4>::Write({value.x, value.y, value.width, value.height}, json);
}

void Codec<Color>::Read(Color& value, const JsonReader& json) {
    // A list must give all four channels; text goes to ParseColor instead.
    if (!json.IsText()) return Detail::ReadFloats(json, {&value.r, &value.g, &value.b, &value.a});
    const std::optional<Color> color = ParseColor(json.Text());
    if (!color) json.Fail("expected a colour such as \"#FF8000\"");
    value = *color;
}

void Codec<Color>::Write(const Color& value, JsonWriter json) {
    Codec<Vector4>::Write({value.r, value.g, value.b, value.a}, json);
}

}  // namespace Engine
