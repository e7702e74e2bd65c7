/*
 * Numbers objects as they are created and throws the errors for a Ref without a living target.
 */
#include "engine/base/object.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace Engine {
namespace {
std::atomic<std::uint64_t> lastInstanceId = 0;
}

Object::Object() : _instanceId(++lastInstanceId) {}

void Detail::ThrowMissingObject(const std::string& typeName, bool wasDestroyed) {
    if (wasDestroyed) throw MissingObjectError("The {} was used after its destruction", typeName);
    throw MissingObjectError("An empty reference to a {} was used", typeName);
}

// Takes the pointer type because typeid accepts that even where the class is incomplete.
std::string Detail::PointeeName(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    return name;
}

}  // namespace Engine
