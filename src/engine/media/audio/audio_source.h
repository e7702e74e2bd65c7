#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/media/audio/mixer.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays its clip, and any number of one-shots over it. Sound runs on real time, is the same
// wherever its object is, and stops when the source is disabled.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool playOnEnable = true;
    bool loop = false;  // the clip; one-shots never loop

    // For all that it plays, from this frame on. A sound at pitch 0 is frozen.
    float volume = 1;
    float pitch = 1;

    static void Describe(Fields<AudioSource>& fields);

    // Plays on a new object named "One shot audio", which is destroyed when the clip ends. Does
    // nothing for null.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vector3 position);

    // From the start. Both do nothing without a clip, or while the source is disabled or inactive.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot);

    // One-shots too.
    void Stop();

    bool IsPlaying() const { return _playback || !_oneShots.empty(); }

private:
    void OnEnabled() override;
    void OnAnimate() override;
    void OnDisabled() override;

    bool CanPlay() const { return Enabled() && Owner().ActiveInHierarchy(); }

    std::optional<Playback> _playback;
    std::list<Playback> _oneShots;
    bool _isTemporary = false;
};

}  // namespace Engine
