#pragma once

#include "engine/media/sequencer/director.h"

namespace CustomTimelineTrack {

// Bound to the skill's controller: each clip makes the targets react to the hit as it starts.
class HitEventPlayable : public Engine::ClipBehaviour {
public:
    void OnClipStarted(const Engine::ClipFrame& frame) override;
};

class HitEventAsset : public Engine::ClipAsset {
public:
    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;
};

class HitEventTrack : public Engine::TrackOf<HitEventAsset> {};

}  // namespace CustomTimelineTrack
