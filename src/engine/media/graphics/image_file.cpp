#include "engine/media/graphics/image_file.h"

#include <algorithm>

#include "engine/media/decoding/picture_decoder.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace Engine {

// Through FFmpeg, not stb_image: that one writes out of bounds on a damaged JPEG, and checks none
// of a PNG's sums.
std::shared_ptr<Texture> DecodeImage(ByteView file) try {
    PictureDecoder decoder({.bytes = std::make_shared<Bytes>(file.begin(), file.end())});
    auto texture = std::make_shared<Texture>(decoder.Width(), decoder.Height());
    decoder.Peek(*texture);
    return texture;
} catch (const FormatError& failure) {
    throw FormatError("not a readable PNG or JPEG image: {}", failure.what());
}

Bytes EncodePng(const Texture& texture) {
    // The file begins with the top row, so the rows are walked backwards.
    const int row = texture.Width() * texture.BytesPerPixel();

    Bytes file;
    const auto append = [](void* to, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::copy_n(bytes, size, std::back_inserter(*static_cast<Bytes*>(to)));
    };
    if (!stbi_write_png_to_func(append, &file, texture.Width(), texture.Height(),
                                texture.BytesPerPixel(), texture.Pixels().last(row).data(), -row)) {
        throw Error("The picture could not be encoded");
    }
    return file;
}

}  // namespace Engine
