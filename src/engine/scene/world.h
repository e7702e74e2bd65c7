#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component_runner.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/routine_runner.h"

namespace Engine {

// The state behind the scene and the frame loop. For this folder only.
class World {
public:
    static World& Get();

    ComponentRunner components;
    RoutineRunner routines;
    DelayedCalls delayedCalls;
    std::vector<Transform*> roots;
    std::uint64_t hierarchyVersion = 0;
    bool isClosed = false;  // as a last resort of Clear: no component gets its OnCreated

    static void DestroyNow(Object& target);
    void DestroyLater(Object& target, float seconds);

    // Keeps the memory of what was just destroyed until the frame ends.
    void Bury(Object& destroyed) { _buried.push_back(destroyed.shared_from_this()); }

    // Destroys what is due, then frees what is buried.
    void EndFrame();
    void Clear();

private:
    struct Doomed {
        Ref<Object> target;
        Time::Duration due;
    };

    std::vector<Doomed> _doomed;
    std::vector<std::shared_ptr<Object>> _buried;
};

}  // namespace Engine
