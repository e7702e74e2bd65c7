#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"

namespace Engine {

World& World::Get() {
    // Never destroyed: the order in which statics die is no order in which to end a scene.
    static auto& world = *new World;
    return world;
}

void World::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) return object->DestroyNow();
    dynamic_cast<Component&>(target).DestroyNow();
}

void World::DestroyLater(Object& target, float seconds) {
    _doomed.push_back({target, Time::GameClock() + Time::FromSeconds(seconds)});
}

void World::EndFrame() {
    // NOLINTNEXTLINE(modernize-loop-convert): what OnDestroyed dooms goes in this frame too.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].due > Time::GameClock()) continue;
        const Ref<Object> target = std::exchange(_doomed[i].target, nullptr);
        Log::Guard([&] { DestroyImmediate(target); });
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.target; });

    while (!_buried.empty()) {
        for (const auto& destroyed : std::exchange(_buried, {})) {
            if (auto* object = dynamic_cast<SceneObject*>(destroyed.get())) object->Release();
        }
    }
}

void World::Clear() {
    // OnDestroyed may ask for a singleton, which makes a new object.
    while (!roots.empty()) roots.front()->Owner().DestroyNow();
    EndFrame();
    _doomed.clear();
    routines.Clear();
    delayedCalls.Clear();
}

}  // namespace Engine
