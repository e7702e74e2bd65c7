/*
 * Plays a sound through the bound skill controller when a clip starts. The asset holds the loaded
 * sound and shares it with each behaviour it creates; a track bound to anything else stays silent.
 */
#include "battle/action/play_audio_track.h"

#include "battle/action/skill_action_controller.h"

namespace CustomTimelineTrack {

void PlayAudioPlayable::OnClipStarted(const Engine::ClipFrame& frame) {
    if (auto* controller = dynamic_cast<SkillActionController*>(frame.bound)) {
        controller->PlayAudioEffect(clip);
    }
}

void PlayAudioAsset::Describe(Engine::Fields<PlayAudioAsset>& fields) {
    fields.Add("clip", &PlayAudioAsset::clip);
}

std::unique_ptr<Engine::ClipBehaviour> PlayAudioAsset::CreateBehaviour(
    const Engine::Director& /*director*/) const {
    auto playable = std::make_unique<PlayAudioPlayable>();
    playable->clip = clip;
    return playable;
}

}  // namespace CustomTimelineTrack
