#pragma once

#include <string>

#include "engine/media/sequencer/director.h"

namespace CustomTimelineTrack {

// Bound to a figure: while the clip plays the figure plays `animationName` once, stretched or
// squeezed to fill the clip exactly, on the sequence's clock rather than its own; afterwards it
// runs by itself again, looping `originAnimationName`.
class SkeletalAnimationPlayable : public Engine::ClipBehaviour {
public:
    std::string animationName;
    std::string originAnimationName = "idle";
    float timeScale = 1;  // of the animation against the sequence

    void OnClipStarted(const Engine::ClipFrame& frame) override;
    void OnClipFrame(const Engine::ClipFrame& frame) override;
    void OnClipStopped(const Engine::ClipFrame& frame) override;
};

class SkeletalAnimationAsset : public Engine::ClipAsset {
public:
    std::string _animationName;

    static void Describe(Engine::Fields<SkeletalAnimationAsset>& fields);

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;
};

class SkeletalAnimationTrack : public Engine::TrackOf<SkeletalAnimationAsset> {};

}  // namespace CustomTimelineTrack
