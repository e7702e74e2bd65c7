/*
 * Plays tweens whose state is shared between the handles and one registry. In the Tweens stage the
 * registry advances each tween that lies in no sequence, and a sequence hands the same time on to
 * its steps, so several may finish in one frame. Ended tweens are only marked inactive, and leave
 * the registry after the stage's loop. At Shutdown the rest are killed.
 */
#include "engine/media/easing/eased_tween.h"

#include <cmath>
#include <deque>
#include <optional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

// Each curve runs from 0 at t = 0 to 1 at t = 1. Halfway, InQuad gives 0.25 and OutQuad 0.75.
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace

struct EasedTween::State {
    bool active = true;
    // Empty means that no target was set. A Ref that is set but no longer leads to an object ends
    // the tween.
    std::optional<Ref<Object>> target;
    Delegate<> onComplete;
    const State* sequence = nullptr;  // which outlives the activity of its steps

    bool isSequence = false;
    std::deque<std::shared_ptr<State>> steps;

    Time::Duration duration{};
    Time::Duration elapsed{};
    std::function<float()> readFrom;
    float from = 0;
    float to = 0;
    Delegate<float> set;
    Ease ease = Ease::OutQuad;
    bool snapping = false;

    bool IsActive() const { return active && (!target || *target); }

    // Leaves `steps` filled, since a callback may call this while AdvanceSteps is in its loop,
    // which pops the front step itself.
    void Kill() {
        active = false;
        for (const auto& step : steps) step->Kill();
    }

    // Takes what it needs of `time`, and leaves the rest for the next step of a sequence.
    void Advance(Time::Duration& time) {
        if (!IsActive()) return Kill();
        try {
            const bool finished = isSequence ? AdvanceSteps(time) : AdvanceValue(time);
            // Asked again because a callback may have killed the tween meanwhile, and a killed one
            // must not complete.
            if (!finished || !IsActive()) return;
            // Comes before the callback, which thus already sees the tween as ended.
            active = false;
            onComplete();
        } catch (...) {
            Kill();
            Log::Exception(std::current_exception());
        }
    }

    // With 0.3 s to spend on steps of 0.1 s and 0.5 s, the first finishes and is popped, and the
    // second gets the remaining 0.2 s and stays. A killed step takes no time and is popped at
    // once.
    bool AdvanceSteps(Time::Duration& time) {
        for (; !steps.empty(); steps.pop_front()) {
            State& step = *steps.front();
            step.Advance(time);
            if (step.active) return false;
        }
        return true;
    }

    bool AdvanceValue(Time::Duration& time) {
        // The function is taken out before it is called, so it is asked just once, on the first
        // advance.
        if (readFrom) from = std::exchange(readFrom, nullptr)();
        // With 0.1 s left to run and 0.25 s given, this takes 0.1 s and leaves 0.15 s. A duration
        // of zero finishes here at once, so the division below never meets it.
        const Time::Duration taken = std::min(time, duration - elapsed);
        time -= taken;
        elapsed += taken;

        const bool finished = elapsed == duration;
        float value = to;
        if (!finished) {
            const float t = std::chrono::duration<float>(elapsed) / duration;
            value = from + (to - from) * Eased(ease, t);
        }
        set(snapping ? std::round(value) : value);
        return finished;
    }
};

namespace {

// Every tween that may still be active, in the order made.
class Tweens {
public:
    std::vector<std::shared_ptr<EasedTween::State>> all;

    static Tweens& Get() {
        static Tweens tweens;
        return tweens;
    }

private:
    Tweens() {
        Frame::On(Frame::Stage::Tweens).Add(this, &Tweens::Advance);
        Frame::On(Frame::Stage::Shutdown).Add(this, &Tweens::Clear);
    }

    void Advance() {
        const Time::Duration step = Time::FromSeconds(Time::DeltaTime());
        // By index, since callbacks add tweens; those wait for the next frame.
        for (std::size_t i = 0, count = all.size(); i < count; ++i) {
            // A fresh copy for each tween, as Advance uses up what it is given.
            Time::Duration time = step;
            if (!all[i]->sequence) all[i]->Advance(time);
        }
        // Waits until the loop is over, so the indices hold and no state is freed while its own
        // callback runs.
        std::erase_if(all, [](const auto& tween) { return !tween->active; });
    }

    void Clear() {
        for (const auto& tween : std::exchange(all, {})) tween->Kill();
    }
};

}  // namespace

EasedTween::EasedTween(std::shared_ptr<State> state) : _state(std::move(state)) {
    // This share in the ownership keeps a tween playing when no handle is left.
    Tweens::Get().all.push_back(_state);
}

EasedTween EasedTween::To(float from, float to, float seconds, Delegate<float> set) {
    EasedTween tween = Wait(seconds);
    tween._state->from = from;
    tween._state->to = to;
    tween._state->set = std::move(set);
    return tween;
}

EasedTween EasedTween::To(std::function<float()> from, float to, float seconds,
                          Delegate<float> set) {
    // The 0 is a placeholder, which AdvanceValue replaces by what `from` returns.
    EasedTween tween = To(0.0f, to, seconds, std::move(set));
    tween._state->readFrom = std::move(from);
    return tween;
}

EasedTween EasedTween::Wait(float seconds) {
    EasedTween tween(std::make_shared<State>());
    tween._state->duration = Time::FromSeconds(seconds);
    return tween;
}

EasedTween EasedTween::Sequence() {
    EasedTween tween(std::make_shared<State>());
    tween._state->isSequence = true;
    return tween;
}

EasedTween EasedTween::Append(const EasedTween& step) const {
    if (!IsActive() || !_state->isSequence) {
        throw ArgumentError("Tweens can only be appended to an active sequence");
    }
    if (!step.IsActive()) return *this;
    if (step._state->sequence) throw ArgumentError("The tween lies in a sequence already");
    // Climbs through the enclosing sequences, so indirect loops are caught too: if A holds B,
    // appending A to B goes from B up to A and throws. Such a loop would make Kill recurse without
    // end.
    for (const State* outer = _state.get(); outer; outer = outer->sequence) {
        if (outer == step._state.get()) throw ArgumentError("A sequence cannot contain itself");
    }
    // From here on the registry passes the step over, and only the sequence advances it.
    step._state->sequence = _state.get();
    _state->steps.push_back(step._state);
    return *this;
}

EasedTween EasedTween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

EasedTween EasedTween::SetSnapping(bool snapping) const {
    if (_state) _state->snapping = snapping;
    return *this;
}

EasedTween EasedTween::SetTarget(const Ref<Object>& target) const {
    if (_state) _state->target = target;
    return *this;
}

EasedTween EasedTween::OnComplete(Delegate<> callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

bool EasedTween::IsActive() const {
    return _state && _state->IsActive();
}

void EasedTween::Kill() const {
    if (_state) _state->Kill();
}

void EasedTween::KillAllOf(const Object& target) {
    for (const auto& tween : Tweens::Get().all) {
        // Kill leaves the registry's list as it is, so a callback may call this during the Tweens
        // stage.
        if (tween->target && tween->target->Get() == &target) tween->Kill();
    }
}

}  // namespace Engine
