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
    if (skelAnim) bone = skelAnim->FindBone(jointBoneName);
}

void SkeletalBoneFollower::OnLateFrame() {
    if (!bone || !skelAnim) return;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(skelAnim->BoneWorldPosition(*bone));
    transform.SetRotation(skelAnim->BoneWorldRotation(*bone) *
                          Engine::FromEuler({0, 0, kQuarterTurn}));
}
