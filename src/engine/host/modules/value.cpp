/*
 * Names the type of what a Value holds and words its conversion error.
 */
#include "engine/host/modules/value.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace Engine {

const std::type_info& Value::Type() const {
    // For an object this is its most derived class; once it is destroyed, _plainType, still void,
    // answers.
    const Object* object = _object.Get();
    return object ? typeid(*object) : *_plainType;
}

void Value::ThrowNotA(const std::type_info& wanted) const {
    throw ArgumentError("Expected {}, got {}", ValueTypeName(wanted), ValueTypeName(Type()));
}

std::string ValueTypeName(const std::type_info& type) {
    if (type == typeid(void)) return "null";
    if (type == typeid(std::string) || type == typeid(std::string_view)) return "text";
    return FullTypeName(type);
}

}  // namespace Engine
