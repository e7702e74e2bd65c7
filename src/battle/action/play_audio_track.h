#pragma once

#include "engine/media/audio/audio_clip.h"
#include "engine/media/sequencer/director.h"

namespace CustomTimelineTrack {

// Bound to the skill's controller: each clip plays its sound once, following the camera, as it
// starts.
class PlayAudioPlayable : public Engine::ClipBehaviour {
public:
    std::shared_ptr<Engine::AudioClip> clip;

    void OnClipStarted(const Engine::ClipFrame& frame) override;
};

class PlayAudioAsset : public Engine::ClipAsset {
public:
    std::shared_ptr<Engine::AudioClip> clip;

    static void Describe(Engine::Fields<PlayAudioAsset>& fields);

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;
};

class PlayAudioTrack : public Engine::TrackOf<PlayAudioAsset> {};

}  // namespace CustomTimelineTrack
