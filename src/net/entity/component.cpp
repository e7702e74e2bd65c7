/*
 * Keeps a component's id and its weak link to its owner.
 */
#include "net/entity/component.h"

#include "net/entity/entity.h"
#include "net/utils/id_generater.h"

namespace NetMessage {

Component::Component() : InstanceId(Utils::IdGenerater::GenerateInstanceId()) {}

void Component::SetOwner(Component* newOwner) {
    // An object gets its weak reference only once a shared_ptr holds it, so a component cannot
    // become an owner inside its own constructor.
    if (newOwner && newOwner->weak_from_this().expired()) {
        throw Engine::ArgumentError("A {} must be held by a shared_ptr to own a component",
                                    Engine::TypeName(typeid(*newOwner)));
    }
    owner = newOwner;
    ownerLife = owner ? owner->weak_from_this() : std::weak_ptr<Component>();
}

Entity* Component::Entity() const {
    return GetOwner<NetMessage::Entity>();
}

void Component::SetIsFromPool(bool value) {
    isFromPool = value;
    // A live component keeps its id; only a disposed one gets a new one.
    if (isFromPool && IsDisposed()) InstanceId = Utils::IdGenerater::GenerateInstanceId();
}

void Component::Dispose() {
    InstanceId = 0;
}

}  // namespace NetMessage
