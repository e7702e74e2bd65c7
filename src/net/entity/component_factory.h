#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "net/entity/component.h"

namespace NetMessage::ComponentFactory {

// A new component, or one from the "Network" pool.
std::shared_ptr<Component> Create(ComponentType type, bool fromPool);

template <class T>
std::shared_ptr<T> Create(bool fromPool) {
    return std::static_pointer_cast<T>(Create(ComponentType::Of<T>(), fromPool));
}

// Creates, sets the owner, then builds. The types of the build arguments are spelled out:
//
//     CreateWithOwner<Timer, int>(this, 300, false);
template <class T, class... Args>
std::shared_ptr<T> CreateWithOwner(Component* owner, std::type_identity_t<Args>... args,
                                   bool fromPool) {
    std::shared_ptr<T> component = Create<T>(fromPool);
    component->SetOwner(owner);
    component->template Build<Args...>(std::move(args)...);
    return component;
}

}  // namespace NetMessage::ComponentFactory
