#pragma once

// A type's stored fields at run time, with the type erased. Types declare them through fields.h.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/json.h"

namespace Engine {

// Original to copy, while a subtree is copied: references into it are redirected through this.
using CopyMap = std::unordered_map<const Object*, Object*>;

// The Codec of one type.
struct ValueOps {
    const std::type_info& type;
    void (*read)(void* value, const JsonReader& json);
    void (*write)(const void* value, JsonWriter json);
    void (*copy)(const void* from, void* to, const CopyMap& copies);
    bool (*same)(const void* a, const void* b);
};

struct Field {
    std::string name;
    const ValueOps* ops;
    std::function<void*(void* object)> address;

    // Stores the value that a file without this field means, where that differs from a new
    // object's.
    std::function<void(void* value)> whenMissing;

    // This field of `object` if its type is exactly V, else null.
    template <class V>
    V* As(void* object) const {
        return ops->type == typeid(V) ? static_cast<V*>(address(object)) : nullptr;
    }
};

// Each `object` here is the address of a whole object of the described type; for a pointer to a
// polymorphic base, dynamic_cast<void*> gives it.
struct TypeInfo {
    struct Method {
        std::string name;
        std::function<void(void* object)> call;
    };

    std::vector<Field> fields;
    std::vector<Method> methods;

    // A member that is neither a field nor `reserved` for the caller is an error.
    void Read(void* object, const JsonReader& json,
              std::initializer_list<std::string_view> reserved = {}) const;

    // Adds the fields to an object that has been begun.
    void Write(const void* object, JsonWriter json) const;

    void Copy(const void* from, void* to, const CopyMap& copies) const;
    bool Same(const void* a, const void* b) const;

    const Method* FindMethod(std::string_view name) const;
};

}  // namespace Engine
