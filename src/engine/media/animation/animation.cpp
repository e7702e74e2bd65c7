/*
 * Runs one clip at a time for a component, on a playback that is replaced at each start.
 */
#include "engine/media/animation/animation.h"

namespace Engine {

void Animation::Describe(Fields<Animation>& fields) {
    fields.Add("clip", &Animation::clip);
    fields.Add("playAutomatically", &Animation::playAutomatically);
}

void Animation::Play() {
    if (!clip) return;
    _playback = std::make_shared<ClipPlayback>(clip, Owner());
    _playback->Advance(0);
}

void Animation::OnEnabled() {
    if (playAutomatically) Play();
}

void Animation::OnAnimate() {
    // A finished playback is kept but no longer advanced, so it stops writing the properties.
    if (IsPlaying()) _playback->Advance(Time::DeltaTime());
}

}  // namespace Engine
