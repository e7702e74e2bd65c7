#pragma once

// Skeletons.
//
// A figure is a tree of bones in a plane, with pieces of one texture fixed to them, so it is always
// one mesh. SkeletonData is what its copies share. Skeleton is one copy: the animations on its
// tracks and the pose that follows from them, worked out only when someone looks. Two components
// are a Skeleton: SkeletonRenderer in the world, and SkeletonGraphic (in engine/ui) on a canvas.
//
//     figure->SetAnimation(0, "hit", false);
//     figure->AddAnimation(0, "idle", true);

#include <array>

#include "engine/media/graphics/mesh.h"
#include "engine/media/skeleton/skeleton_track.h"

namespace Engine {

class Skeleton {
public:
    // A higher track overrides what it has keys for. Any other number throws an IndexError.
    static constexpr int kTrackCount = 4;

    // Set on track 0 when the figure is first used.
    std::string startingAnimation;
    bool startingLoop = true;

    float timeScale = 1;          // of game time; 0 freezes it
    bool manualUpdating = false;  // only Advance moves it

    static void Describe(Fields<Skeleton>& fields);

    // Null is a figure without bones or animations. Setting it empties the tracks.
    const std::shared_ptr<SkeletonData>& Data() const { return _data; }
    void SetData(std::shared_ptr<SkeletonData> data);

    // Null for an unknown name.
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

    // Plays it now, or after the others on the track: see SkeletonTrack. For an unknown name both
    // are false and change nothing.
    bool SetAnimation(int track, std::string_view name, bool loop);
    bool AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

    // Null on an empty track.
    const SkeletonAnimation* CurrentAnimation(int track);

    // By exactly this much, whatever the time scale.
    void Advance(float seconds);

    std::optional<std::size_t> FindBone(std::string_view name) const;

    // From the bone's space to the figure's, in pixels. Throws an IndexError.
    const Matrix4& BoneMatrix(std::size_t bone);

    // Whether the data's clip rectangle applies.
    bool UseClipping() const { return _useClipping; }
    void SetUseClipping(bool useClipping);

protected:
    Skeleton() = default;
    virtual ~Skeleton() = default;

    // A frame's worth, unless it is updated by hand.
    void AdvanceByItself();

    // Adds the figure as it stands, in pixels.
    void AddTo(Mesh& mesh, Color tint);

    // The mesh is out of date.
    virtual void OnLookChanged() = 0;

private:
    void EnsureStarted();
    SkeletonTrack& Track(int index);
    void Invalidate();
    void UpdatePose();

    std::shared_ptr<SkeletonData> _data;
    bool _useClipping = true;

    std::array<SkeletonTrack, kTrackCount> _tracks;
    bool _hasBegun = false;

    SkeletonPose _pose;
    SkeletonPose _scratch;
    std::vector<Matrix4> _matrices;
    bool _poseStale = true;
};

}  // namespace Engine
