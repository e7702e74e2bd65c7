/*
 * Enters the battle action classes in the engine's type registries, one registry for each base:
 * components, tracks and clip assets.
 */
#include "battle/action/register_types.h"

#include "battle/action/game_object_follower.h"
#include "battle/action/hit_event_track.h"
#include "battle/action/play_audio_track.h"
#include "battle/action/play_speed_track.h"
#include "battle/action/skeletal_animation_track.h"
#include "battle/action/skeletal_bone_follower.h"
#include "battle/action/skill_action_controller.h"
#include "battle/action/transform_track.h"

namespace Quenmar {
namespace {

// The fold makes one Add call for each type, under its full name, so renaming a class or its
// namespace changes the name it is registered by.
template <class Base, class... Types>
void Register() {
    (Engine::TypeRegistry<Base>::template Add<Types>(Engine::FullTypeName(typeid(Types))), ...);
}

}  // namespace

void RegisterActionTypes() {
    using namespace CustomTimelineTrack;
    Register<Engine::Component, SkillActionController, GameObjectFollower, SkeletalBoneFollower>();
    // A track kind takes two entries, the track here and its clip asset in the list below.
    Register<Engine::Track, HitEventTrack, PlayAudioTrack, PlaySpeedTrack, SkeletalAnimationTrack,
             TransformTrack>();
    Register<Engine::ClipAsset, HitEventAsset, PlayAudioAsset, PlaySpeedAsset,
             SkeletalAnimationAsset, TransformAsset>();
}

}  // namespace Quenmar
