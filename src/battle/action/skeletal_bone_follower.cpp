/*
 * Moves its object to a bone of a figure late in each frame. The bone is looked up by name once
 * for each figure and then used by its index.
 */
#include "battle/action/skeletal_bone_follower.h"

namespace {
constexpr float kQuarterTurn = 90;  // degrees
}

void SkeletalBoneFollower::Describe(Engine::Fields<SkeletalBoneFollower>& fields) {
    fields.Add("targetType", &SkeletalBoneFollower::targetType);
    fields.Add("skelAnim", &SkeletalBoneFollower::skelAnim);
    fields.Add("jointBoneName", &SkeletalBoneFollower::jointBoneName);
}

void SkeletalBoneFollower::OnStarted() {
    FindBone();
}

void SkeletalBoneFollower::FindBone() {
    // Noted even if no bone is found, so a failed search is not repeated every frame. Changing
    // only `jointBoneName` does not start a new one.
    _boneOf = skelAnim;
    bone = skelAnim ? skelAnim->FindBone(jointBoneName) : std::nullopt;
}

void SkeletalBoneFollower::OnLateFrame() {
    if (skelAnim != _boneOf) FindBone();
    if (!bone || !skelAnim) return;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(skelAnim->BoneWorldPosition(*bone));
    transform.SetRotation(skelAnim->BoneWorldRotation(*bone) *
                          Engine::FromEuler({0, 0, kQuarterTurn}));
}
