#pragma once

#include "engine/base/task.h"
#include "engine/media/animation/animation.h"

namespace Framework::utils {

// Plays an animation a while after each enable.
class AnimationPlayer : public Engine::Component {
public:
    float delay = 0;                               // seconds of real time
    Engine::Ref<Engine::Animation> animationComp;  // if empty, the one on this object

    // Hides the animation's object during the wait, unless that would hide this one.
    bool hideBeforePlay = false;

    static void Describe(Engine::Fields<AnimationPlayer>& fields);

private:
    void OnEnabled() override { PlayAfterDelay().Forget(); }

    Engine::Task<> PlayAfterDelay();
};

}  // namespace Framework::utils
