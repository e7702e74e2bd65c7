#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// The keys of one property of one object, which lies at `path` from the animated one.
struct ClipTrack {
    // Gives the property its value at a time, or does nothing if its owner is gone.
    using Binding = std::function<void(float time)>;

    std::string path;
    float endTime = 0;

    // Empty if the object lacks the property. The track must outlive the binding.
    std::function<Binding(SceneObject&)> bind;
};

// Keyed properties of an object and those below it; see docs/formats/animation.md.
class AnimationClip : public Asset {
public:
    bool loop = false;
    std::vector<ClipTrack> tracks;

    static void Describe(Fields<AnimationClip>& fields);

    // Seconds, to the last key.
    float Length() const;
};

template <>
struct Codec<ClipTrack> {
    static void Read(ClipTrack& track, const JsonReader& json);
    static void Write(const ClipTrack&, JsonWriter) { Detail::FailToWrite("a track of a clip"); }
    static void Copy(const ClipTrack& from, ClipTrack& to, const CopyMap&) { to = from; }
    static bool Same(const ClipTrack& a, const ClipTrack& b) { return &a == &b; }
};

}  // namespace Engine
