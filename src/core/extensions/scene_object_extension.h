#pragma once

#include "engine/scene/component.h"

namespace SceneObjectExtension {

// The object's component of that type, added if it has none.
template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::SceneObject& object) {
    if (Engine::Ref<T> existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

// The same for a type known only at run time.
inline Engine::Ref<Engine::Component> GetOrAddComponent(Engine::SceneObject& object,
                                                        const Engine::ComponentKind& kind) {
    for (const auto& component : object.Components()) {
        if (kind.includes(*component)) return *component;
    }
    return object.AddComponent(kind);
}

}  // namespace SceneObjectExtension
