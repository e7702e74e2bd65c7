#pragma once

#include <optional>
#include <string>

#include "engine/media/skeleton/skeleton_renderer.h"

// Keeps its object on a bone of a figure: at the bone's place, turned with it by a quarter turn
// more, so that an effect drawn along y points along the bone.
class SkeletalBoneFollower : public Engine::Component {
public:
    // Which figure of a skill it is given.
    enum class TargetType { Actor = 0 };

    TargetType targetType = TargetType::Actor;
    Engine::Ref<Engine::SkeletonRenderer> skelAnim;
    std::string jointBoneName;

    static void Describe(Engine::Fields<SkeletalBoneFollower>& fields);

protected:
    // Found when it starts, and again whenever it is given another figure afterwards (a skill
    // that starts later hands it the actor then); none leaves the follower still.
    std::optional<std::size_t> bone;

private:
    void OnStarted() override;
    void FindBone();

    // After the figures have moved their bones for the frame.
    void OnLateFrame() override;

    Engine::Ref<Engine::SkeletonRenderer> _boneOf;  // the figure that `bone` was looked up on
};

inline const char* EnumNames(SkeletalBoneFollower::TargetType) {
    return "Actor";
}
