/*
 * Binds the tracks of a clip to objects below a root once, when built, and then moves the playhead
 * and passes its position to those bindings in track order.
 */
#include "engine/media/animation/clip_playback.h"

#include "engine/base/log.h"
#include "engine/scene/transform.h"

namespace Engine {

// The length comes from _clip, as `clip` has been moved from by then. This needs _clip to be
// declared before _head.
ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root)
    : _clip(std::move(clip)), _head{Time::FromSeconds(_clip->Length()), _clip->loop} {
    for (const ClipTrack& track : _clip->tracks) {
        const Ref<Transform> target = root.GetTransform().Find(track.path);
        if (ClipTrack::Binding binding = target ? track.bind(target->Owner()) : nullptr) {
            _bindings.push_back(std::move(binding));
        } else {
            Log::Warning(R"(The clip "{}" finds nothing to animate at "{}" below {})", _clip->name,
                         track.path, root);
        }
    }
}

void ClipPlayback::Advance(float seconds) {
    // Keeps _bindings alive while a binding runs. Once `self` is the only owner left, the loop
    // stops and the return destroys the playback.
    const auto self = shared_from_this();
    _head.Advance(seconds);
    const float time = _head.Position();
    for (const ClipTrack::Binding& binding : _bindings) {
        if (self.use_count() == 1) return;  // dropped by the track before
        binding(time);
    }
}

}  // namespace Engine
