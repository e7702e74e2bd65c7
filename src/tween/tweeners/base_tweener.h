#pragma once

#include <cstdint>

#include "engine/base/delegate.h"
#include "engine/scene/component.h"

namespace Quenmar {

// What follows a pass. Both limited modes turn round after each pass, as stored content expects.
enum class EN_TweenerPlayMode { Once, Loop, PingPong, LimitNumberLoop, LimitNumberPingPong };

inline const char* EnumNames(EN_TweenerPlayMode) {
    return "Once Loop PingPong LimitNumberLoop LimitNumberPingPong";
}

// The clock of a tween: a start delay, passes of linear progress, an over-stay, and the finish
// callback. A derived class says what the progress does.
class BaseTweener : public Engine::Component {
protected:
    // Starts over, dropping the play in progress and its callback. The first step runs inside this
    // call, the others at the end of each frame. On an inactive object nothing starts.
    void PlayTween(EN_TweenerPlayMode _mode_play, float _duration, float _start_delayTime,
                   float _over_stayTime, int _limitNumber, Engine::Delegate<> _callback,
                   bool _is_ignoreTimeScale);

    // At each enable.
    virtual void Init() {}

    // Applies a progress from 0 to 1.
    virtual void ChangeValue(float /*_prossValue*/) {}

    // The tween has finished, or was disabled while it played.
    virtual void Resume() {}

    // Destroys the component. It is still there until the frame ends, but never plays again.
    void Discard();
    bool IsDiscarded() const { return _discarded; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Engine::Routine IETween();
    bool BeginNextPass();
    void Halt();

    EN_TweenerPlayMode mode_play = EN_TweenerPlayMode::Once;
    bool is_plus = true;  // forwards
    float dur_time = 0;   // seconds, as are the next two
    float startDelay_time = 0;
    float overStay_time = 0;
    Engine::Delegate<> action_callback;
    bool is_playing = false;
    bool is_ignore_timeScale = false;
    int number_limit = 0;  // passes left

    // Changes when a play is cut short, which is how its routine learns what a callback did.
    std::uint32_t _play = 0;
    bool _discarded = false;
};

}  // namespace Quenmar
