/*
 * Sets the bound skill controller's time scale for the length of a clip. The asset carries the
 * loaded value and copies it into each behaviour it creates.
 */
#include "battle/action/play_speed_track.h"

#include "battle/action/skill_action_controller.h"

namespace CustomTimelineTrack {

namespace {
constexpr float kNormalSpeed = 1;
}

void PlaySpeedPlayable::OnClipStarted(const Engine::ClipFrame& frame) {
    if (auto* controller = dynamic_cast<SkillActionController*>(frame.bound)) {
        controller->SetTimeScale(timeScale);
    }
}

void PlaySpeedPlayable::OnClipStopped(const Engine::ClipFrame& frame) {
    if (auto* controller = dynamic_cast<SkillActionController*>(frame.bound)) {
        // Back to 1, not to the speed before the clip: if two clips overlap, the first to stop
        // ends the effect of both.
        controller->SetTimeScale(kNormalSpeed);
    }
}

void PlaySpeedAsset::Describe(Engine::Fields<PlaySpeedAsset>& fields) {
    fields.Add("_timeScale", &PlaySpeedAsset::_timeScale);
}

std::unique_ptr<Engine::ClipBehaviour> PlaySpeedAsset::CreateBehaviour(
    const Engine::Director& /*director*/) const {
    auto playable = std::make_unique<PlaySpeedPlayable>();
    playable->timeScale = _timeScale;
    return playable;
}

}  // namespace CustomTimelineTrack
