#pragma once

#include <memory>
#include <stop_token>

#include "engine/media/decoding/media_source.h"
#include "engine/media/graphics/texture.h"

namespace Engine {

// The pictures of a video or an image file, once through. Every call may block, and throws a
// FormatError for a file that is missing or damaged, or once `stop` is requested. Any thread.
class PictureDecoder {
public:
    // Decodes the first picture.
    explicit PictureDecoder(MediaSource source, std::stop_token stop = {});
    ~PictureDecoder();

    // Of the first picture; any that differs is scaled to it.
    int Width() const { return _width; }
    int Height() const { return _height; }

    bool HasSound() const;
    bool AtEnd() const;

    // Writes the next picture into a texture of that size, and returns the seconds it is shown for.
    double Read(Texture& picture);

    // Writes it without moving on.
    void Peek(Texture& picture);

private:
    struct State;

    std::unique_ptr<State> _state;
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
