#pragma once

#include "engine/media/sequencer/director.h"
#include "engine/scene/transform.h"

namespace CustomTimelineTrack {

// Bound to a scene object: moves it in a straight line over the clip, from `start` to where `end`
// was, relative to `start`, when the clip began; it arrives exactly at the clip's end.
class TransformPlayable : public Engine::ClipBehaviour {
public:
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;

    void OnClipStarted(const Engine::ClipFrame& frame) override;
    void OnClipFrame(const Engine::ClipFrame& frame) override;

private:
    double cumulativeTime = 0;  // seconds
    Engine::Vector3 diffVector;
};

// `_start` and `_end` name transforms in the director's `references`.
class TransformAsset : public Engine::ClipAsset {
public:
    Engine::ExposedReference<Engine::Transform> _start;
    Engine::ExposedReference<Engine::Transform> _end;

    static void Describe(Engine::Fields<TransformAsset>& fields);

    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(
        const Engine::Director& director) const override;
};

class TransformTrack : public Engine::TrackOf<TransformAsset> {};

}  // namespace CustomTimelineTrack
