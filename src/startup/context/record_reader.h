#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/fields.h"

namespace Framework {

// For records that others write, and may add members to. A member that is missing leaves `field` as
// it is, and so does a null text; one of the wrong type throws an Engine::FormatError.
template <class T>
void ReadMember(const Engine::JsonReader& record, std::string_view name, T& field) {
    const auto member = record.Find(name);
    if (!member || (std::same_as<T, std::string> && member->IsNull())) return;
    field = member->As<T>();
}

}  // namespace Framework
