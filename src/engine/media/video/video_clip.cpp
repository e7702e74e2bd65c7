/*
 * Keeps a video file's bytes in memory and opens a decoder once, to learn the picture size.
 */
#include "engine/media/video/video_clip.h"

#include "engine/media/decoding/picture_decoder.h"

namespace Engine {

VideoClip::VideoClip(Bytes file) : _source{.bytes = std::make_shared<Bytes>(std::move(file))} {
    const PictureDecoder decoder(_source);
    _width = decoder.Width();
    _height = decoder.Height();
}

}  // namespace Engine
