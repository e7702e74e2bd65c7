#pragma once

// Animation.
//
// A clip is keyed properties of an object and of those below it, checked when it is loaded and
// bound to its targets each time it starts. An Animation plays one clip; an Animator chooses among
// several with a state machine. Both run on game time, after OnFrame and before OnLateFrame, so
// they overwrite what the first sets and the second may correct them. Figures of bones are apart
// from this: see media/skeleton/skeleton.h.

#include "engine/media/animation/clip_playback.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays a clip on its object. Disabling it stops the clip.
class Animation : public Component {
public:
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;  // at each enable

    static void Describe(Fields<Animation>& fields);

    // From the start, whose values are set inside this call. Without a clip it does nothing.
    void Play();

    // The properties stay as they are.
    void Stop() { _playback.reset(); }

    bool IsPlaying() const { return _playback && !_playback->Head().IsOver(); }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnAnimate() override;

    std::shared_ptr<ClipPlayback> _playback;
};

}  // namespace Engine
