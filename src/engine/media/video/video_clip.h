#pragma once

#include "engine/base/asset.h"
#include "engine/media/decoding/media_source.h"

namespace Engine {

// An MP4 or WebM file in memory, still compressed.
class VideoClip : public Asset {
public:
    // Throws a FormatError unless its first picture can be decoded.
    explicit VideoClip(Bytes file);

    int Width() const { return _width; }
    int Height() const { return _height; }

    const MediaSource& Source() const { return _source; }

private:
    MediaSource _source;
    int _width;
    int _height;
};

}  // namespace Engine
