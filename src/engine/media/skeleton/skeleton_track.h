#pragma once

#include <optional>
#include <vector>

#include "engine/media/animation/playhead.h"
#include "engine/media/skeleton/skeleton_data.h"

namespace Engine {

// The animation that a skeleton plays on one track, those that wait behind it, and the one that it
// is fading from. `mix` is the length of that fade in seconds.
class SkeletonTrack {
public:
    // Drops those that wait.
    void Set(const SkeletonAnimation& animation, bool loop, float mix);

    // To start `delay` seconds after the one before it ends, or after the pass that it is in if it
    // loops. On an empty track it starts at once.
    void Add(const SkeletonAnimation& animation, bool loop, float delay, float mix);

    // Null on an empty track. One that has ended stays, holding its last pose.
    const SkeletonAnimation* Current() const { return _current ? _current->animation : nullptr; }

    // False if the pose is sure to be as it was.
    bool Advance(float seconds);

    // `scratch` is only there to spare an allocation.
    void Apply(SkeletonPose& pose, SkeletonPose& scratch) const;

private:
    struct Entry {
        const SkeletonAnimation* animation;
        Playhead head;
        Time::Duration mix;
        Time::Duration start{};  // on the playhead of the one before

        Entry(const SkeletonAnimation& played, bool loop, float mixSeconds);
    };

    void Begin(const Entry& entry);

    std::optional<Entry> _fading;
    std::optional<Entry> _current;
    std::vector<Entry> _waiting;
};

}  // namespace Engine
