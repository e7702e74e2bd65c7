#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/fields.h"

namespace Quenmar::BattleSkill {

// An object of a described type as compact JSON, every field under its name.
template <class T>
std::string JsonText(const T& object) {
    Engine::Json json;
    Engine::JsonWriter writer(json);
    writer.BeginObject();
    Engine::TypeOf<T>().Write(&object, writer);
    return Engine::ToJsonText(json);
}

}  // namespace Quenmar::BattleSkill
