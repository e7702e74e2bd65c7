#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/media/audio/mixer.h"
#include "engine/media/video/video_clip.h"
#include "engine/media/video/video_stream.h"
#include "engine/scene/component.h"

namespace Engine {

enum class VideoSource { Clip, Url };
inline const char* EnumNames(VideoSource) {
    return "Clip Url";
}

// Plays a video into a texture, with its sound, on real time. Decoding happens off the main thread;
// pictures that come too late are skipped. Disabling it stops it.
//
// Its events are raised during a frame, never inside one of its own calls, and a listener may start
// another video.
class VideoPlayer : public Component {
public:
    // Read by Play.
    VideoSource source = VideoSource::Clip;
    std::shared_ptr<VideoClip> clip;
    std::string url;  // a path, or a "file", "http" or "https" address

    bool playOnEnable = true;
    bool waitForFirstFrame = true;  // otherwise the time spent on preparing is skipped
    bool isLooping = false;
    float playbackSpeed = 1;

    // The pictures are scaled to it. Without one they go to a texture of the player's own.
    std::shared_ptr<RenderTexture> targetTexture;

    Event<> prepareCompleted;
    Event<> loopPointReached;  // at the end of the video, looping or not

    // With the message, which is logged too. The player has stopped.
    Event<const std::string&> errorReceived;

    static void Describe(Fields<VideoPlayer>& fields);

    // Goes on after a pause. After a stop, the end or a change of source, starts from the
    // beginning.
    void Play();
    void Pause() { _isPlaying = false; }

    // Lets go of the video. Its last picture stays in the texture.
    void Stop();

    bool IsPrepared() const { return _isPrepared; }
    bool IsPlaying() const { return _isPlaying; }

    // Where the pictures go: the target, or else its own texture, which it has once prepared.
    std::shared_ptr<Texture> GetTexture() const;

private:
    void OnEnabled() override;
    void OnAnimate() override;
    void OnDisabled() override;

    MediaSource WantedSource() const;
    void AdvanceClock();
    void Show(const Texture& picture);
    void EndLap(double time);
    void Fail(const std::string& reason);

    std::optional<VideoStream> _stream;
    std::optional<Playback> _sound;  // of this lap
    std::shared_ptr<Texture> _ownTexture;
    double _time = 0;  // on the stream's line of time
    bool _isPrepared = false;
    bool _isPlaying = false;
};

}  // namespace Engine
