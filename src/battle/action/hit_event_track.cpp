/*
 * Passes the start of a clip on to the skill controller that its track is bound to; with anything
 * else bound, the clip does nothing.
 */
#include "battle/action/hit_event_track.h"

#include "battle/action/skill_action_controller.h"

namespace CustomTimelineTrack {

void HitEventPlayable::OnClipStarted(const Engine::ClipFrame& frame) {
    if (auto* controller = dynamic_cast<SkillActionController*>(frame.bound)) {
        controller->TriggerHitEvent();
    }
}

std::unique_ptr<Engine::ClipBehaviour> HitEventAsset::CreateBehaviour(
    const Engine::Director& /*director*/) const {
    return std::make_unique<HitEventPlayable>();
}

}  // namespace CustomTimelineTrack
