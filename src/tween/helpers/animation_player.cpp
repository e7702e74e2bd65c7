/*
 * Each enable starts a coroutine that may hide the animation's object, waits, shows it again and
 * plays.
 */
#include "tween/helpers/animation_player.h"

#include "engine/base/scheduler.h"
#include "engine/scene/transform.h"

namespace Framework::utils {

using namespace Engine;

void AnimationPlayer::Describe(Fields<AnimationPlayer>& fields) {
    fields.Add("delay", &AnimationPlayer::delay);
    fields.Add("animationComp", &AnimationPlayer::animationComp);
    fields.Add("hideBeforePlay", &AnimationPlayer::hideBeforePlay);
}

Task<> AnimationPlayer::PlayAfterDelay() {
    if (!animationComp) animationComp = GetComponent<Animation>();
    // A copy, so that a change of the field during the wait cannot leave the hidden object hidden.
    const Ref<Animation> animation = animationComp;
    if (!animation) co_return;

    // Showing an object above would enable this one again, and so on without end.
    const bool hide = hideBeforePlay && !GetTransform().IsChildOf(animation->GetTransform());
    if (hide) animation->Owner().SetActive(false);

    constexpr float kLongestMilliseconds = 2e9f;
    // A delay of 1.5 gives 1500. The cap keeps the cast below within the range of int.
    const float milliseconds = delay > 0 ? std::min(delay * 1000, kLongestMilliseconds) : 0;
    co_await Delay(static_cast<int>(milliseconds));

    // Tested again because the animation may be gone after the wait.
    if (animation && hide) animation->Owner().SetActive(true);
    if (animation) animation->Play();
}

}  // namespace Framework::utils
