#pragma once

// Eased tweens: a number that glides to a value, a pause, and sequences of both.
//
// A tween plays by itself, on game time, from the next Tweens stage of the frame. An EasedTween is
// only a handle: copies name the same tween, dropping them does not stop it, and everything may be
// asked of an empty or finished one. A callback may kill or make any tween; if it throws, that is
// logged and its tween ends.
//
//     EasedTween::Sequence()
//         .Append(EasedTween::Wait(0.5f))
//         .Append(EasedTween::To(0, 1, 0.3f, [group](float alpha) { group->SetAlpha(alpha); }))
//         .SetTarget(group);

#include <functional>
#include <memory>

#include "engine/base/delegate.h"

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

class EasedTween {
public:
    EasedTween() = default;

    // Hands `set` a value each frame, and at last exactly `to`.
    static EasedTween To(float from, float to, float seconds, Delegate<float> set);

    // `from` is asked when the tween begins, which in a sequence may be much later.
    static EasedTween To(std::function<float()> from, float to, float seconds, Delegate<float> set);

    static EasedTween Wait(float seconds);

    // Plays what is appended to it, one after another, and ends after the last.
    static EasedTween Sequence();

    // Hands `step` over to this sequence, which may be playing already. Throws ArgumentError unless
    // this is an active sequence and `step` lies in none.
    EasedTween Append(const EasedTween& step) const;

    // OutQuad at first.
    EasedTween SetEase(Ease ease) const;

    // Rounds the values to whole numbers.
    EasedTween SetSnapping(bool snapping) const;

    // The tween is killed with `target`, and by KillAllOf(target).
    EasedTween SetTarget(const Ref<Object>& target) const;

    EasedTween OnComplete(Delegate<> callback) const;

    // Neither completed nor killed.
    bool IsActive() const;

    // Stops it where it is, with all its steps, and without completing. A sequence skips a step
    // that was killed.
    void Kill() const;
    static void KillAllOf(const Object& target);

    struct State;

private:
    explicit EasedTween(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

}  // namespace Engine
