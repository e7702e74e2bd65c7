/*
 * Creates a component by its runtime type, new or through the network pool.
 */
#include "net/entity/component_factory.h"

#include "net/network_helper.h"

namespace NetMessage {

std::shared_ptr<Component> ComponentFactory::Create(ComponentType type, bool fromPool) {
    return fromPool ? NetworkHelper::ObjectPool().Fetch(type) : type.Create();
}

}  // namespace NetMessage
