/*
 * Runs one skill's timeline by hand. OnCreated finds the director in the "Timeline" child;
 * OnStarted places the pointers, gives the actor to the bone followers and binds the tracks;
 * OnFrame then moves the director on by the scaled frame time. Clips on the bound tracks call back
 * into SetTimeScale, TriggerHitEvent and PlayAudioEffect. The director's enabled flag doubles as
 * the playing state, and is cleared when the director reports that it stopped.
 */
#include "battle/action/skill_action_controller.h"

#include <array>
#include <utility>

#include "battle/action/game_object_follower.h"
#include "battle/action/hit_event_track.h"
#include "battle/action/play_audio_track.h"
#include "battle/action/play_speed_track.h"
#include "battle/action/skeletal_animation_track.h"
#include "battle/action/skeletal_bone_follower.h"
#include "battle/action/transform_track.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/media/audio/audio_source.h"
#include "engine/media/sequencer/virtual_camera.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

using namespace Engine;

namespace {

constexpr std::string_view kOneShotName = "One shot audio";
constexpr std::string_view kFollowedOneShotName = "One shot audio bak";

// Mirrors a part of the template for a skill cast the other way.
void FaceTheOtherWay(Transform& transform) {
    // Sets the rotation rather than adding to it, so doing it twice does not turn the part back.
    transform.SetRotation(FromEuler({0, 180, 0}));
}

}  // namespace

void SkillActionController::Describe(Fields<SkillActionController>& fields) {
    fields.Add("playOnAwake", &SkillActionController::playOnAwake);
    fields.Add("_originPointer", &SkillActionController::_originPointer);
    fields.Add("_actorPointer", &SkillActionController::_actorPointer);
    fields.Add("_targetPointer", &SkillActionController::_targetPointer);
    fields.Add("_hitPointer", &SkillActionController::_hitPointer);
    fields.Add("_isFlipped", &SkillActionController::_isFlipped);
    fields.Add("_actor", &SkillActionController::_actor);
    fields.Add("_targets", &SkillActionController::_targets);
    fields.Add("_boneFollowers", &SkillActionController::_boneFollowers);
}

void SkillActionController::PlayTimeline() {
    if (!playableDirector) return;
    // UpdateTimeline passes over a disabled director, so Play alone would not move it.
    playableDirector->SetEnabled(true);
    playableDirector->Play();
}

void SkillActionController::StopTimeline() {
    if (!playableDirector) return;
    // Disabled first, so that whatever Stop sets off already sees the timeline as not playing.
    playableDirector->SetEnabled(false);
    playableDirector->Stop();
}

bool SkillActionController::IsPlayingTimeline() const {
    return playableDirector && playableDirector->Enabled();
}

// Works in two places: the timeline picks up `timeScale` at its next update, while the targets run
// on their own clocks and are told directly.
void SkillActionController::SetTimeScale(float scale) {
    timeScale = scale;
    for (const Ref<SkeletonRenderer>& target : _targets) {
        if (target) target->timeScale = scale;
    }
}

void SkillActionController::TriggerHitEvent() {
    for (const Ref<SkeletonRenderer>& target : _targets) {
        if (!target) continue;
        // Plays once, with the looping "idle" queued behind it, so the target does not stay in the
        // last pose of the hit.
        target->SetAnimation(0, "hit", false);
        target->AddAnimation(0, "idle", true);
    }
}

// The sound's object is not handed back, so it is found by name. With no main camera the sound
// plays at the origin and its follower has no target.
void SkillActionController::PlayAudioEffect(const std::shared_ptr<AudioClip>& clip) {
    const Ref<Camera> camera = Camera::Main();
    AudioSource::PlayClipAtPoint(clip, camera ? camera->GetTransform().Position() : Vector3());
    const Ref<SceneObject> oneShot = Scene::Find(kOneShotName);
    if (!oneShot) return;
    // Renamed, so that the next sound's search finds its own object.
    oneShot->name = kFollowedOneShotName;
    oneShot->AddComponent<GameObjectFollower>([&](GameObjectFollower& follower) {
        if (camera) follower.target = camera->Owner();
    });
}

void SkillActionController::OnCreated() {
    const Ref<Transform> timeline = GetTransform().Find("Timeline");
    if (timeline) playableDirector = timeline->GetComponent<Director>();
    if (!playableDirector) {
        Log::Error("{} has no child \"Timeline\" with a director, so it cannot play", ToString());
        return;
    }
    // Time then passes only through Evaluate, which is what lets `timeScale` slow or speed the
    // skill.
    playableDirector->timeUpdateMode = DirectorUpdateMode::Manual;
    playableDirector->stopped.Add(this, &SkillActionController::EventStop);
}

// Uses the actor, the places and the flip as they are now; setting them later does not repeat this
// work.
void SkillActionController::OnStarted() {
    InitPointers();
    InitExtraScripts();
    InitTimeline();
    if (_isFlipped) {
        if (const Ref<Transform> effects = GetTransform().Find("Effects"))
            FaceTheOtherWay(*effects);
    }
}

void SkillActionController::InitPointers() {
    const Ref<Transform> pointers = GetTransform().Find("Pointers");
    if (!pointers) return;
    // Turned before the pointers are placed: turning the parent afterwards would swing each one to
    // the other side, from x = 2 to x = -2 about the parent.
    if (_isFlipped) FaceTheOtherWay(*pointers);
    const std::array<std::pair<std::string_view, const Ref<Transform>*>, 4> places{{
        {"ActorPointer", &_actorPointer},
        {"TargetPointer", &_targetPointer},
        {"OriginPointer", &_originPointer},
        {"HitPointer", &_hitPointer},
    }};
    for (const auto& [name, place] : places) {
        // A place that was not given leaves its pointer where the template has it.
        if (!*place) continue;
        if (const Ref<Transform> pointer = pointers->Find(name)) {
            pointer->SetPosition((*place)->Position());
        }
    }
}

void SkillActionController::InitExtraScripts() {
    for (const Ref<SkeletalBoneFollower>& follower : _boneFollowers) {
        if (follower && follower->targetType == SkeletalBoneFollower::TargetType::Actor && _actor) {
            follower->skelAnim = _actor;
        }
    }
}

void SkillActionController::InitTimeline() {
    if (!playableDirector) return;
    // The director then waits for PlayTimeline; the tracks are still bound below, so it is ready
    // by then.
    if (!playOnAwake) playableDirector->SetEnabled(false);
    if (!playableDirector->sequence) return;
    const std::shared_ptr<const Sequence> sequence = playableDirector->sequence;
    for (const auto& track : sequence->tracks) {
        if (dynamic_cast<const VirtualCameraTrack*>(track.get())) {
            const Ref<Camera> camera = Camera::Main();
            playableDirector->SetBinding(*track,
                                         camera ? camera->GetComponent<CameraBrain>() : nullptr);
        } else if (dynamic_cast<const CustomTimelineTrack::SkeletalAnimationTrack*>(track.get())) {
            playableDirector->SetBinding(*track, _actor);
        } else if (dynamic_cast<const CustomTimelineTrack::TransformTrack*>(track.get())) {
            // Only fills a gap: a transform track that already has a binding keeps it, while the
            // other kinds here are bound anew.
            if (!playableDirector->GetBinding(*track) && _actor) {
                playableDirector->SetBinding(*track, _actor->Owner());
            }
        } else if (dynamic_cast<const CustomTimelineTrack::PlaySpeedTrack*>(track.get()) ||
                   dynamic_cast<const CustomTimelineTrack::HitEventTrack*>(track.get()) ||
                   dynamic_cast<const CustomTimelineTrack::PlayAudioTrack*>(track.get())) {
            // The clips of these three kinds look for a SkillActionController in what they are
            // bound to, and do nothing without one.
            playableDirector->SetBinding(*track, *this);
        }
    }
}

void SkillActionController::OnFrame() {
    UpdateTimeline();
}

void SkillActionController::UpdateTimeline() {
    if (playableDirector && playableDirector->Enabled()) {
        // At a scale of 0.5, a frame of 0.02 seconds moves the timeline by 0.01.
        playableDirector->Evaluate(Time::DeltaTime() * timeScale);
    }
}

void SkillActionController::EventStop(Director& director) {
    // Comes before the listeners: one that calls PlayTimeline again would otherwise have its
    // director switched off right after.
    director.SetEnabled(false);
    if (stoppedEvent.HasListeners()) stoppedEvent(director);
}
