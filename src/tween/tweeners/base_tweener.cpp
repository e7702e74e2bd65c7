/*
 * Runs a tween as a coroutine. PlayTween stores the settings and starts IETween, which waits out
 * the start delay, feeds progress to ChangeValue pass by pass, waits out the over-stay, then runs
 * the finish callback and Resume. Halt changes _play; the routine remembers the number it began
 * with, compares it after each yield and callback, and quits when they differ.
 */
#include "tween/tweeners/base_tweener.h"

#include "engine/base/log.h"

namespace Quenmar {

using namespace Engine;

namespace {

float Progress(Time::Duration spent, Time::Duration length) {
    // Also covers a length of zero, which would otherwise divide by zero.
    if (spent >= length) return 1;
    return static_cast<float>(spent.count()) / static_cast<float>(length.count());
}

}  // namespace

void BaseTweener::PlayTween(EN_TweenerPlayMode _mode_play, float _duration, float _start_delayTime,
                            float _over_stayTime, int _limitNumber, Delegate<> _callback,
                            bool _is_ignoreTimeScale) {
    if (_discarded) return;
    Halt();
    mode_play = _mode_play;
    dur_time = _duration;
    startDelay_time = _start_delayTime;
    overStay_time = _over_stayTime;
    number_limit = _limitNumber;
    action_callback = std::move(_callback);
    is_ignore_timeScale = _is_ignoreTimeScale;
    is_plus = true;
    if (Owner().ActiveInHierarchy()) StartRoutine(IETween());
}

void BaseTweener::Discard() {
    Halt();
    if (!std::exchange(_discarded, true)) Destroy(this);
}

void BaseTweener::Halt() {
    is_playing = false;
    ++_play;
}

void BaseTweener::OnEnabled() {
    Init();
}

void BaseTweener::OnDisabled() {
    if (!is_playing) return;
    Halt();
    Resume();
}

void BaseTweener::OnDestroyed() {
    Halt();
}

// Times are added up in the clock's whole ticks, so that rounding never costs a frame.
Routine BaseTweener::IETween() {
    const std::uint32_t play = _play;
    is_playing = true;

    // In game time, a step that ends one phase gives the frame's whole delta to the next as well.
    Time::Duration lastFrameTime = Time::RealClock();
    const auto delta = [&] {
        if (!is_ignore_timeScale) return Time::GameStep();
        const Time::Duration now = Time::RealClock();
        return now - std::exchange(lastFrameTime, now);
    };

    Time::Duration _waitTime{};
    // The time is added before the test, so a delay of 0 goes on without yielding. With steps of
    // 0.02 and a delay of 0.05, it yields at 0.02 and 0.04 and goes on at 0.06.
    while ((_waitTime += delta()) < Time::FromSeconds(startDelay_time)) {
        co_yield Wait::EndOfFrame();
        if (play != _play) co_return;
    }

    const Time::Duration length = Time::FromSeconds(dur_time);
    Time::Duration cost_time{};
    while (true) {
        cost_time += delta();
        const float progress = Progress(cost_time, length);
        // On the way back, a progress of 0.25 is applied as 0.75.
        ChangeValue(is_plus ? progress : 1 - progress);
        if (play != _play) co_return;

        // An unknown mode holds the end value for ever.
        const bool knownMode = mode_play >= EN_TweenerPlayMode::Once &&
                               mode_play <= EN_TweenerPlayMode::LimitNumberPingPong;
        if (cost_time >= length && knownMode) {
            if (!BeginNextPass()) break;
            // Time beyond the length is not carried over: a pass of 1 second that ends at 1.03
            // drops the 0.03.
            cost_time = {};
        }
        co_yield Wait::EndOfFrame();
        if (play != _play) co_return;
    }

    _waitTime = {};
    while ((_waitTime += delta()) < Time::FromSeconds(overStay_time)) {
        co_yield Wait::EndOfFrame();
        if (play != _play) co_return;
    }

    // Emptied before it runs, so that a new callback stored by a restart from inside it is kept.
    Log::Guard(std::exchange(action_callback, nullptr));
    if (play != _play) co_return;
    // Cleared before Resume, so that a later disable does not call Resume again.
    is_playing = false;
    Resume();
}

// False after the last pass.
bool BaseTweener::BeginNextPass() {
    if (mode_play == EN_TweenerPlayMode::Once) return false;
    if (mode_play == EN_TweenerPlayMode::Loop) return true;
    if (mode_play != EN_TweenerPlayMode::PingPong) {
        // A limit of 3 gives three passes, counting down to 2 and 1 before the last. A limit of 0
        // still gives one.
        if (number_limit <= 1) return false;
        --number_limit;
    }
    is_plus = !is_plus;
    return true;
}

}  // namespace Quenmar
