#pragma once

#include "engine/media/sequencer/director.h"

namespace CustomTimelineTrack {

// Bound to the skill's controller: the sequence and the targets play at `timeScale` while the clip
// plays, and at 1 again once it stops.
class PlaySpeedPlayable : public Engine::ClipBehaviour {
public:
    float timeScale = 1;

    void OnClipStarted(const Engine::ClipFrame& frame) override;
    void OnClipStopped(const Engine::ClipFrame& frame) override;
};

class PlaySpeedAsset : public Engine::ClipAsset {
public:
    float _timeScale = 1;

    static void Describe(Engine::Fields<PlaySpeedAsset>& fields);

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;
};

class PlaySpeedTrack : public Engine::TrackOf<PlaySpeedAsset> {};

}  // namespace CustomTimelineTrack
