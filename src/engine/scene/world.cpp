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
    // OnDestroyed may ask for a singleton, which makes a new object. Two that ask for each other
    // would go on for ever.
    constexpr int kMaxRounds = 16;
    for (int round = 0; !roots.empty(); ++round) {
        if (round == kMaxRounds) {
            Log::Warning("Destroying the scene's objects keeps making new ones, such as {}",
                         roots.front()->Owner().name);
            isClosed = true;
        }
        for (const auto& root : std::vector<Ref<Transform>>(roots.begin(), roots.end())) {
            if (root) root->Owner().DestroyNow();
        }
    }
    isClosed = false;

    EndFrame();
    _doomed.clear();
    routines.Clear();
    delayedCalls.Clear();
}

}  // namespace Engine
