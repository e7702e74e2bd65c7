/*
 * Drives a figure's animation from a timeline clip. Starting the clip takes the figure off its own
 * clock and works out a rate, each clip frame advances it by that rate, and stopping gives the
 * clock back with a looping animation. If no figure is bound, all three do nothing.
 */
#include "battle/action/skeletal_animation_track.h"

#include "engine/media/skeleton/skeleton_renderer.h"

namespace CustomTimelineTrack {

namespace {

constexpr int kTrack = 0;

Engine::SkeletonRenderer* FigureOf(const Engine::ClipFrame& frame) {
    return dynamic_cast<Engine::SkeletonRenderer*>(frame.bound);
}

}  // namespace

void SkeletalAnimationPlayable::OnClipStarted(const Engine::ClipFrame& frame) {
    Engine::SkeletonRenderer* figure = FigureOf(frame);
    if (!figure) return;
    figure->SetAnimation(kTrack, animationName, false);
    figure->manualUpdating = true;
    // Read after SetAnimation, so it is the new animation: one of 2 seconds in a clip of 4 gives
    // 0.5, and each frame then advances half its delta. If there is none, the rate is 0.
    const Engine::SkeletonAnimation* playing = figure->CurrentAnimation(kTrack);
    // A clip of no length starts and stops at once, and has no time to fill.
    timeScale =
        playing && frame.length > 0 ? static_cast<float>(playing->duration / frame.length) : 0;
}

void SkeletalAnimationPlayable::OnClipFrame(const Engine::ClipFrame& frame) {
    if (Engine::SkeletonRenderer* figure = FigureOf(frame))
        figure->Advance(frame.delta * timeScale);
}

void SkeletalAnimationPlayable::OnClipStopped(const Engine::ClipFrame& frame) {
    Engine::SkeletonRenderer* figure = FigureOf(frame);
    if (!figure) return;
    figure->manualUpdating = false;
    figure->SetAnimation(kTrack, originAnimationName, true);
}

void SkeletalAnimationAsset::Describe(Engine::Fields<SkeletalAnimationAsset>& fields) {
    fields.Add("_animationName", &SkeletalAnimationAsset::_animationName);
}

std::unique_ptr<Engine::ClipBehaviour> SkeletalAnimationAsset::CreateBehaviour(
    const Engine::Director& /*director*/) const {
    auto playable = std::make_unique<SkeletalAnimationPlayable>();
    // Only this name comes from the asset; `originAnimationName` keeps its default.
    playable->animationName = _animationName;
    return playable;
}

}  // namespace CustomTimelineTrack
