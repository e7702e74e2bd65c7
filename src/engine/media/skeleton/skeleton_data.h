#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/animation/keys.h"
#include "engine/media/graphics/texture.h"

namespace Engine {

// A bone relative to its parent, in pixels and degrees.
struct BonePose {
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
};

// All that an animation can change, in the order of the bones and of the slots.
struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<Color> colors;

    // Moves the fraction `weight` of the way to another pose of the same skeleton.
    void BlendTowards(const SkeletonPose& other, float weight);
};

struct SkeletonAnimation {
    struct BoneKeys {
        std::size_t bone = 0;
        Keys<Vector2> position;
        Keys<float> rotation;
        Keys<Vector2> scale;
    };

    struct SlotKeys {
        std::size_t slot = 0;
        Keys<Color> color;
    };

    std::string name;
    float duration = 0;  // seconds
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;

    // Sets what it has keys for.
    void Apply(float time, SkeletonPose& pose) const;
};

// A figure's bones, pictures and animations, shared by all its copies; see
// docs/formats/animation.md.
class SkeletonData : public Asset {
public:
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  // an earlier bone
    };

    // A picture fixed to a bone. Later ones cover earlier ones.
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Rect area;  // in the bone's space
        Rect uv;
    };

    std::shared_ptr<Texture> texture;  // null for plain colour
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    SkeletonPose restPose;
    std::vector<SkeletonAnimation> animations;
    std::optional<Rect> clip;   // nothing outside it is drawn
    float pixelsPerUnit = 100;  // in the world; on a canvas a pixel is a unit
    float defaultMix = 0;       // seconds over which one animation fades into the next

    // From a ".skeleton" file.
    static std::shared_ptr<SkeletonData> Read(const JsonReader& json);

    const SkeletonAnimation* FindAnimation(std::string_view animationName) const;
    std::optional<std::size_t> FindBone(std::string_view boneName) const;
};

}  // namespace Engine
