#pragma once

// Skill files are read leniently, unlike the engine's own files: unknown members are ignored, a
// member that is missing or null takes the field's default, and a value of the wrong kind reads
// as 0, false or its JSON text. Fields of any other type read their member through their Codec,
// with JSON null for a missing member.
//
// The default of a plain field is the value that a file without it means, else the field's value in
// `defaults`, an object of the same type, else the value it has.

#include "engine/base/fields.h"

namespace Quenmar::BattleSkill {

void ReadLeniently(const Engine::TypeInfo& info, void* object, const Engine::Json& json,
                   const void* defaults = nullptr);

template <class T>
void ReadLeniently(T& object, const Engine::Json& json) {
    ReadLeniently(Engine::TypeOf<T>(), &object, json);
}

}  // namespace Quenmar::BattleSkill
