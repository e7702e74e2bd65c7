#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "net/entity/component_factory.h"

namespace NetMessage {

// A component that holds at most one component of each type.
class Entity : public Component {
public:
    // Makes, owns and builds a K, from the pool if this entity is. Throws if there is one already.
    template <class K, class... Args>
    std::shared_ptr<K> AddComponent(Args... args) {
        const auto type = ComponentType::Of<K>();
        RequireAbsent(type);
        auto component =
            ComponentFactory::CreateWithOwner<K, Args...>(this, std::move(args)..., IsFromPool());
        componentDict.emplace(type, component);
        return component;
    }

    // By exact type; null if there is none.
    std::shared_ptr<Component> GetComponent(ComponentType type) const;

    template <class K>
    std::shared_ptr<K> GetComponent() const {
        return std::static_pointer_cast<K>(GetComponent(ComponentType(typeid(K))));
    }

protected:
    std::unordered_map<ComponentType, std::shared_ptr<Component>> componentDict;

private:
    void RequireAbsent(ComponentType type) const;
};

}  // namespace NetMessage
