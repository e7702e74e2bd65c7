/*
 * Steps a state machine once per OnAnimate to choose which clip plays. A frame advances the
 * current playback, asks NextState for a transition that is allowed, and lets MoveTo swap the
 * state and its playback. Behaviours called on the way may rewind the animator, so _state is
 * tested again after each of them. Parameters that are set go into _changed, which leaves the
 * controller's initial values alone.
 */
#include "engine/media/animation/animator.h"

#include "engine/base/log.h"

namespace Engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::_controller);
}

int Animator::StringToHash(std::string_view name) {
    // Good within one run only, as std::hash may differ in the next. Narrowing to int also lets
    // two names collide.
    return static_cast<int>(std::hash<std::string_view>()(name));
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Comes first because _state points into the old controller, which the assignment may free.
    Rewind();
    _controller = std::move(controller);
}

bool Animator::GetBool(std::string_view name) const {
    if (const auto changed = _changed.find(name); changed != _changed.end()) return changed->second;
    if (!_controller) return false;
    const auto initial = _controller->parameters.find(name);
    return initial != _controller->parameters.end() && initial->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (_controller && _controller->parameters.contains(name)) {
        _changed[std::string(name)] = value;
    } else {
        Log::Warning(R"({} has no parameter "{}")", ToString(), name);
    }
}

void Animator::SetBool(int hash, bool value) {
    if (_controller) {
        for (const auto& [name, initial] : _controller->parameters) {
            if (StringToHash(name) == hash) return SetBool(name, value);
        }
    }
    Log::Warning("{} has no parameter with the hash {}", ToString(), hash);
}

void Animator::Rewind() {
    _changed.clear();
    _state = nullptr;
    _playback.reset();
}

void Animator::OnAnimate() {
    // Advancing before the choice lets exit times count this frame.
    if (_playback && !_playback->Head().IsOver()) _playback->Advance(Time::DeltaTime());

    // A behaviour may replace the controller that it belongs to.
    const auto controller = _controller;
    // The clip just advanced may have switched this object off, which rewinds the animator; going
    // on would enter the first state again.
    if (!controller || controller->states.empty() || !IsActiveAndEnabled()) return;
    if (const AnimatorState* next = NextState()) MoveTo(*next);
}

const AnimatorState* Animator::NextState() const {
    if (!_state) return &_controller->states.front();
    for (const AnimatorTransition& transition : _controller->anyState) {
        // Skips the state it is already in, which would otherwise restart each frame while the
        // conditions hold. These transitions come before the state's own.
        if (transition.to != _state->name && Allows(transition))
            return _controller->FindState(transition.to);
    }
    for (const AnimatorTransition& transition : _state->transitions) {
        if (Allows(transition)) return _controller->FindState(transition.to);
    }
    return nullptr;
}

bool Animator::Allows(const AnimatorTransition& transition) const {
    // The exit time is a fraction of the clip: 0.75 of 2 seconds holds the transition back until
    // 1.5 seconds are played. A clip that is over, or a state without one, does not wait.
    if (transition.exitTime && _playback) {
        const Playhead& head = _playback->Head();
        const std::chrono::duration<double> length = head.length;
        if (!head.IsOver() &&
            head.played < Time::FromSeconds(length.count() * *transition.exitTime))
            return false;
    }
    // True for an empty list, so a transition without conditions needs only its exit time, if it
    // has one.
    return std::ranges::all_of(transition.when, [&](const auto& wanted) {
        return GetBool(wanted.first) == wanted.second;
    });
}

void Animator::MoveTo(const AnimatorState& next) {
    // The old state is still current while its behaviours hear of the exit.
    if (_state && !Notify(&StateBehaviour::OnStateExit)) return;
    _state = &next;
    _playback = next.clip ? std::make_shared<ClipPlayback>(next.clip, Owner()) : nullptr;
    // The first values are set after the enter behaviours, and not at all if one of them rewound
    // the animator.
    if (Notify(&StateBehaviour::OnStateEnter) && _playback) _playback->Advance(0);
}

// Calls the current state's behaviours. False if one of them rewound the animator.
bool Animator::Notify(decltype(&StateBehaviour::OnStateEnter) callback) {
    // Stays valid when a behaviour clears _state or replaces the controller, because OnAnimate
    // holds the old one.
    const AnimatorState& state = *_state;
    for (const auto& behaviour : state.behaviours) {
        Log::Guard([&] { std::invoke(callback, *behaviour, *this, state); });
        if (!_state) return false;
    }
    return true;
}

}  // namespace Engine
