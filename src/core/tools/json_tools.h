#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/json.h"

// Tolerant readers of one member. None of them fails: a member that is missing or null, or a `json`
// that is no object, gives the default. Any thread.
namespace Quenmar::Tools {

const Engine::Json* FixJsonData(const Engine::Json& json, std::string_view key,
                                const Engine::Json* defaultValue = nullptr);

// A member that is there but is not of the kind gives zero or false, not the default: so do a
// number in quotes, 2.5 as an integer and 1 as a boolean.
int FixJsonDataToInt(const Engine::Json& json, std::string_view key, int defaultValue = 0);
float FixJsonDataToFloat(const Engine::Json& json, std::string_view key, float defaultValue = 0);
double FixJsonDataToDouble(const Engine::Json& json, std::string_view key, double defaultValue = 0);
std::uint8_t FixJsonDataToByte(const Engine::Json& json, std::string_view key,
                               std::uint8_t defaultValue = 0);
bool FixJsonDataToBool(const Engine::Json& json, std::string_view key, bool defaultValue = false);

// A number gives its digits, a boolean "True" or "False", and an object or array only a
// placeholder.
std::string FixJsonDataToString(const Engine::Json& json, std::string_view key,
                                std::string_view defaultValue = {});

}  // namespace Quenmar::Tools
