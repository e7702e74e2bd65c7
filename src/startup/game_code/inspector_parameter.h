#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

#include "engine/host/modules/value.h"
#include "engine/scene/transform.h"

namespace Framework {

// One value that a template hands to the game code. `useFlag` says which field holds it.
struct InspectorParameter {
    // The flag of each type of value. A double has a flag, "D", but no field.
    static const std::map<std::type_index, std::string> DELEGATE_MAP;

    // Empty for a type that has no flag.
    static std::string CastFlag(std::type_index type);

    InspectorParameter() = default;
    explicit InspectorParameter(std::type_index type) : useFlag(CastFlag(type)) {}

    explicit InspectorParameter(bool value) { Hold(boolValue, value); }
    explicit InspectorParameter(std::int32_t value) { Hold(intValue, value); }
    explicit InspectorParameter(std::uint32_t value) { Hold(uintValue, value); }
    explicit InspectorParameter(std::int64_t value) { Hold(longValue, value); }
    explicit InspectorParameter(std::uint64_t value) { Hold(ulongValue, value); }
    explicit InspectorParameter(float value) { Hold(floatValue, value); }
    explicit InspectorParameter(const std::string& value) { Hold(stringValue, value); }
    explicit InspectorParameter(const char* value) : InspectorParameter(std::string(value)) {}
    explicit InspectorParameter(const Engine::Ref<Engine::SceneObject>& value);
    explicit InspectorParameter(const Engine::Ref<Engine::Transform>& value);

    // A pointer would otherwise be taken for a bool.
    explicit InspectorParameter(const void*) = delete;

    std::int32_t intValue = 0;
    std::uint32_t uintValue = 0;
    std::int64_t longValue = 0;
    std::uint64_t ulongValue = 0;
    bool boolValue = false;
    std::string stringValue;
    float floatValue = 0;
    std::string useFlag;
    Engine::Ref<Engine::SceneObject> gameObject;
    Engine::Ref<Engine::Transform> transform;

    static void Describe(Engine::Fields<InspectorParameter>& fields);

    // Nothing if the flag names no field.
    Engine::Value GetObjectValue() const;

private:
    template <class T>
    void Hold(T& field, const T& value) {
        field = value;
        useFlag = CastFlag(typeid(T));
    }
};

}  // namespace Framework
