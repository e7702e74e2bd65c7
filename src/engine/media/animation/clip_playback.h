#pragma once

#include <memory>
#include <vector>

#include "engine/media/animation/animation_clip.h"
#include "engine/media/animation/playhead.h"

namespace Engine {

// One playing of a clip on an object. Always owned by a shared_ptr: a track that switches an object
// on runs game code, which may drop the playback.
class ClipPlayback : public std::enable_shared_from_this<ClipPlayback> {
public:
    // A track that finds nothing to animate below `root` is left out, with a warning.
    ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root);

    const Playhead& Head() const { return _head; }

    // Moves on, and sets the properties.
    void Advance(float seconds);

private:
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<ClipTrack::Binding> _bindings;
    Playhead _head;
};

}  // namespace Engine
