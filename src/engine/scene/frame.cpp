/*
 * Drives the world through one frame in a fixed order, and tears it down at the end. Stages are
 * events that other code subscribes to, raised between the passes over components, delayed calls
 * and routines. A flag marks a frame in progress, and both entry points refuse to begin while it
 * is set.
 */
#include "engine/scene/frame.h"

#include <array>

#include "engine/base/scheduler.h"
#include "engine/scene/world.h"

namespace Engine::Frame {
namespace {

bool isRunning = false;

void Raise(Stage stage) {
    On(stage).CallGuarded();
}

// The end of a frame frees memory that the calls further up the stack would still be using.
void RequireOutsideFrame() {
    if (isRunning) throw Error("The frame loop was entered from inside a frame");
}

}  // namespace

Event<>& On(Stage stage) {
    // Never freed, so handlers stay reachable while static objects are destroyed. Shutdown must
    // remain the last stage, because it sets the array's size.
    static auto& events = *new std::array<Event<>, static_cast<int>(Stage::Shutdown) + 1>;
    return events[static_cast<int>(stage)];
}

void Run(double seconds) {
    RequireOutsideFrame();
    isRunning = true;
    World& world = World::Get();

    Time::Advance(Time::FromSeconds(seconds));
    Raise(Stage::Input);
    Scheduler::RunDue();
    world.components.RunStarted();
    world.components.RunFrame();
    world.delayedCalls.RunDue();
    world.routines.RunDue();
    Raise(Stage::Tweens);
    world.components.RunAnimate();
    world.components.RunLateFrame();
    Raise(Stage::Layout);
    Raise(Stage::Draw);
    Raise(Stage::BeforeGui);
    world.components.RunGui();
    Raise(Stage::AfterGui);
    world.routines.RunEndOfFrame();
    world.EndFrame();

    isRunning = false;
}

void Shutdown() {
    RequireOutsideFrame();
    Raise(Stage::Quitting);
    World::Get().Clear();
    Raise(Stage::Shutdown);
    Scheduler::Shutdown();
    // Handlers of the Shutdown stage run after the first Clear and may have made objects.
    World::Get().Clear();
    Time::Reset();
}

}  // namespace Engine::Frame
