/*
 * Moves the bound scene object in a straight line while a clip runs. The asset turns its two
 * references into live transforms on a new behaviour for a given director; the behaviour measures
 * its offset when the clip starts and applies a growing share of it every frame.
 */
#include "battle/action/transform_track.h"

#include <algorithm>

namespace CustomTimelineTrack {

void TransformPlayable::OnClipStarted(const Engine::ClipFrame& /*frame*/) {
    cumulativeTime = 0;
    // Without either transform the offset is zero.
    diffVector = start && end ? end->Position() - start->Position() : Engine::Vector3();
}

void TransformPlayable::OnClipFrame(const Engine::ClipFrame& frame) {
    auto* object = dynamic_cast<Engine::SceneObject*>(frame.bound);
    if (!object || !start) return;
    // Capped so a late frame cannot overshoot: at 1.9 s of a 2 s clip, a 0.3 s step gives 2, so
    // `done` is 1.
    cumulativeTime = std::min(frame.length, cumulativeTime + frame.delta);
    // A clip of no length is over as soon as it begins.
    const double done = frame.length > 0 ? cumulativeTime / frame.length : 1;
    object->GetTransform().SetPosition(start->Position() + diffVector * static_cast<float>(done));
}

void TransformAsset::Describe(Engine::Fields<TransformAsset>& fields) {
    fields.Add("_start", &TransformAsset::_start);
    fields.Add("_end", &TransformAsset::_end);
}

std::unique_ptr<Engine::ClipBehaviour> TransformAsset::CreateBehaviour(
    const Engine::Director& director) const {
    auto playable = std::make_unique<TransformPlayable>();
    playable->start = _start.Resolve(director);
    playable->end = _end.Resolve(director);
    return playable;
}

}  // namespace CustomTimelineTrack
