/*
 * Finds components by exact type; asking for a base class misses a derived component.
 */
#include "net/entity/entity.h"

namespace NetMessage {

std::shared_ptr<Component> Entity::GetComponent(ComponentType type) const {
    const auto found = componentDict.find(type);
    return found == componentDict.end() ? nullptr : found->second;
}

// AddComponent calls this first, so a duplicate throws before anything is created.
void Entity::RequireAbsent(ComponentType type) const {
    if (!componentDict.contains(type)) return;
    throw Engine::Error("AddComponent, component already exist, component: " + type.Name());
}

}  // namespace NetMessage
