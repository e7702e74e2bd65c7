#pragma once

#include "engine/scene/component.h"

namespace Quenmar {

// One plain T, made at its first use and kept until the process ends.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T* const ms_instance = new T;
        return *ms_instance;
    }
};

// One component T on an object of its own, named after it and kept across scene loads. It is made
// on demand, and made again if it was destroyed; a T placed in a scene by other means does not
// count.
template <class T>
class SingletonMono : public Engine::Component {
public:
    static T& Instance() {
        if (!ms_instance) CreateInstance();
        return *ms_instance;
    }

protected:
    inline static Engine::Ref<T> ms_instance;

private:
    static void CreateInstance() {
        const auto object = Engine::SceneObject::Create(Engine::TypeName(typeid(T)));
        object->KeepAcrossScenes();
        // Stored before OnCreated, which may well ask for the instance.
        object->template AddComponent<T>([](T& component) { ms_instance = component; });
    }
};

}  // namespace Quenmar
