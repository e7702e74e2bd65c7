/*
 * Carries a component through its life and runs its routines. Changes of state only set flags;
 * CatchUp compares them with what the component last heard and calls what is due. Retire uses the
 * same path, so a live component hears OnDisabled before OnDestroyed.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes, and CatchUp reads it later.
    if (std::exchange(_enabled, enabled) != enabled && _created) CatchUp();
}

// Runs the callbacks that lie between what the component last heard and how things stand now.
void Component::CatchUp() {
    // Disabling the component alone leaves its routines running; only an inactive object stops
    // them here.
    if (!_owner->ActiveInHierarchy()) StopAllRoutines();
    // A change made inside OnCreated ends here, and the outer call then goes on with the new
    // state. A component that disables itself there never hears OnEnabled for it.
    if (_creating) return;

    if (!_created && !_dying && _owner->ActiveInHierarchy() && !World::Get().isClosed) {
        _created = _creating = true;
        Log::Guard([this] { OnCreated(); });
        _creating = false;
    }

    const bool live = _created && _enabled && !_dying && _owner->ActiveInHierarchy();
    // Stored before the callbacks, so that SetEnabled(false) inside OnEnabled is seen as a change
    // and runs OnDisabled.
    if (std::exchange(_live, live) == live) return;
    if (live) {
        World::Get().components.Add(*this);
        Log::Guard([this] { OnEnabled(); });
    } else {
        World::Get().components.Remove(*this);
        Log::Guard([this] { OnDisabled(); });
    }
}

// The last callbacks. False if it has had them.
bool Component::Retire() {
    if (std::exchange(_dying, true)) return false;
    StopAllRoutines();
    // With _dying set, this can no longer create or enable, only disable.
    CatchUp();
    if (_created) Log::Guard([this] { OnDestroyed(); });
    return true;
}

void Component::DestroyNow() {
    if (this == &GetTransform()) throw ArgumentError("{} goes only with its object", ToString());
    if (!Retire()) return;
    MarkDestroyed();
    _owner->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying || _owner->_dying) return {};
    if (!_owner->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on {}, whose object is inactive", ToString());
        return {};
    }
    auto running = std::make_shared<RunningRoutine>(std::move(routine));
    RoutineHandle handle(running);
    std::erase_if(_routines, [](const RoutineHandle& other) { return !other; });
    // Listed before its first step, so that StopAllRoutines called during that step reaches it
    // too.
    _routines.push_back(handle);
    World::Get().routines.Step(std::move(running));
    return handle;
}

void Component::StopAllRoutines() {
    // Empties the list first, so a call that comes back here while stopping finds nothing left to
    // do.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Invoke(std::string_view method, float seconds) {
    World::Get().delayedCalls.Add(*this, method, Time::FromSeconds(seconds), std::nullopt);
}

void Component::InvokeRepeating(std::string_view method, float seconds, float interval) {
    World::Get().delayedCalls.Add(*this, method, Time::FromSeconds(seconds),
                                  Time::FromSeconds(interval));
}

void Component::CancelInvoke(std::string_view method) {
    World::Get().delayedCalls.Cancel(*this, method);
}

std::string Component::ToString() const {
    return fmt::format("{} ({})", _owner ? _owner->name : "", TypeName(typeid(*this)));
}

// Reached when a class has no override, and declines the pass for this component. An override that
// calls this version declines it as well; the same holds for the three below.
void Component::OnFrame() {
    World::Get().components.Decline(*this, kFramePass);
}

void Component::OnAnimate() {
    World::Get().components.Decline(*this, kAnimatePass);
}

void Component::OnLateFrame() {
    World::Get().components.Decline(*this, kLateFramePass);
}

void Component::OnGui() {
    World::Get().components.Decline(*this, kGuiPass);
}

}  // namespace Engine
