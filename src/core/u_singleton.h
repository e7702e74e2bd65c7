#pragma once

#include "core/logs/log.h"
#include "engine/scene/scene.h"

// One component T: the one in the scene, or else one added to the object named after T, which is
// then kept across scene loads.
template <class T>
class USingleton : public Engine::Component {
public:
    // The stored instance, for code that must not make one. Empty once that is destroyed.
    inline static Engine::Ref<T> instance;

    static T& Instance() {
        if (!instance) FindOrCreate();
        return *instance;
    }

protected:
    void OnDestroyed() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    static void FindOrCreate() {
        const auto found = Engine::Scene::FindComponents<T>();
        if (found.empty()) return Create();

        instance = found.front();
        if (found.size() > 1) {
            Framework::Log::Startup().E("More than 1!");
        } else {
            Framework::Log::Startup().D("Exist instance: " + instance->Owner().name);
        }
    }

    static void Create() {
        const std::string name = Engine::TypeName(typeid(T));
        Framework::Log::Startup().D("Instance Name: " + name);

        Engine::Ref<Engine::SceneObject> object = Engine::Scene::Find(name);
        if (!object) object = Engine::SceneObject::Create(name);
        object->KeepAcrossScenes();
        // Stored before OnCreated, which may well ask for the instance.
        object->template AddComponent<T>([](T& component) { instance = component; });
        Framework::Log::Startup().D("Add New Singleton " + name + " in Game!");
    }
};
