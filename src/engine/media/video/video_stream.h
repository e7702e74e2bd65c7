#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/media/audio/audio_clip.h"
#include "engine/media/decoding/media_source.h"
#include "engine/media/graphics/texture.h"

namespace Engine {

// A video that a thread of its own decodes, a few pictures ahead of its reader. It goes round and
// round on one line of time, so that a loop has no gap. No call waits for that thread, not even the
// destructor.
class VideoStream {
public:
    // What came due, in this order.
    struct News {
        const Texture* picture = nullptr;  // the latest; good until the next call
        std::optional<double> lapEnd;      // the time at which the video ended
        std::optional<std::string> error;  // nothing follows it
    };

    explicit VideoStream(MediaSource source);
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;
    ~VideoStream();

    const MediaSource& Source() const { return _source; }

    // The time up to which pictures have been decoded; above 0 once the first is there.
    double DecodedUntil() const;

    // From then on; null for a silent video.
    std::shared_ptr<const AudioClip> Sound() const;

    // Skips the pictures that are already late, but stops at the end of a lap.
    News TakeUntil(double time);

private:
    class Queue;

    MediaSource _source;
    std::shared_ptr<Queue> _queue;  // shared with the thread
};

}  // namespace Engine
