/*
 * Reads single members of a JSON value without throwing over their kind. The typed readers first
 * look the member up through FixJsonData and use the default only if that finds nothing; each then
 * checks the kind itself.
 */
#include "core/tools/json_tools.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace Quenmar::Tools {
namespace {

using Engine::Json;

template <class Number>
Number ReadNumber(const Json& json, std::string_view key, Number defaultValue) {
    const Json* member = FixJsonData(json, key);
    if (!member) return defaultValue;
    // Parsing the printed digits refuses a number that does not suit the type, where get would
    // convert it: 2.5 read as an int gives 0, not 2.
    return member->is_number() ? Engine::ParseNumber<Number>(member->dump()).value_or(0) : 0;
}

}  // namespace

const Json* FixJsonData(const Json& json, std::string_view key, const Json* defaultValue) {
    // On a value that is no object, find gives end. The result points into `json`, so it lasts
    // only as long as that member does.
    const auto member = json.find(key);
    return member == json.end() || member->is_null() ? defaultValue : &*member;
}

int FixJsonDataToInt(const Json& json, std::string_view key, int defaultValue) {
    return ReadNumber(json, key, defaultValue);
}

float FixJsonDataToFloat(const Json& json, std::string_view key, float defaultValue) {
    return ReadNumber(json, key, defaultValue);
}

double FixJsonDataToDouble(const Json& json, std::string_view key, double defaultValue) {
    return ReadNumber(json, key, defaultValue);
}

std::uint8_t FixJsonDataToByte(const Json& json, std::string_view key, std::uint8_t defaultValue) {
    return ReadNumber(json, key, defaultValue);
}

bool FixJsonDataToBool(const Json& json, std::string_view key, bool defaultValue) {
    const Json* member = FixJsonData(json, key);
    // The kind is tested first because get throws on any other.
    return member ? member->is_boolean() && member->get<bool>() : defaultValue;
}

std::string FixJsonDataToString(const Json& json, std::string_view key,
                                std::string_view defaultValue) {
    const Json* member = FixJsonData(json, key);
    if (!member) return std::string(defaultValue);
    // Not dump, which would add quotes and escapes.
    if (member->is_string()) return member->get<std::string>();
    if (member->is_boolean()) return Engine::ToText(member->get<bool>());
    return member->is_number() ? member->dump() : fmt::format("[{}]", member->type_name());
}

}  // namespace Quenmar::Tools
