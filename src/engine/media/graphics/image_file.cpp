#include "engine/media/graphics/image_file.h"

#include <algorithm>
#include <limits>

#include "engine/media/decoding/picture_decoder.h"

// A private copy with only the PNG decoder. The one for JPEG writes out of bounds on a damaged
// Huffman table, so those files go to FFmpeg.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS Engine::Texture::kMaxSize
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

// Files begin with the top row, and textures with the bottom one.
void CopyFlipped(ByteView from, std::span<std::uint8_t> to, int rows) {
    const std::size_t row = from.size() / rows;
    for (std::size_t start = 0; start < from.size(); start += row) {
        std::ranges::copy(from.subspan(start, row), &to[from.size() - start - row]);
    }
}

std::shared_ptr<Texture> DecodeJpeg(ByteView file) {
    PictureDecoder decoder({.bytes = std::make_shared<Bytes>(file.begin(), file.end())});
    auto texture = std::make_shared<Texture>(decoder.Width(), decoder.Height());
    decoder.Peek(*texture);
    return texture;
}

std::shared_ptr<Texture> DecodePng(ByteView file) {
    const auto size = std::min<std::size_t>(file.size(), std::numeric_limits<int>::max());
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(size), &width, &height, nullptr,
                              STBI_rgb_alpha),
        &stbi_image_free);
    if (!pixels) throw FormatError("not a readable PNG or JPEG image");

    auto texture = std::make_shared<Texture>(width, height);
    CopyFlipped({pixels.get(), texture->Pixels().size()}, texture->EditPixels(), height);
    return texture;
}

}  // namespace

std::shared_ptr<Texture> DecodeImage(ByteView file) {
    constexpr std::string_view kJpegSignature = "\xFF\xD8";
    return AsText(file).starts_with(kJpegSignature) ? DecodeJpeg(file) : DecodePng(file);
}

Bytes EncodePng(const Texture& texture) {
    Bytes rows(texture.Pixels().size());
    CopyFlipped(texture.Pixels(), rows, texture.Height());

    Bytes file;
    const auto append = [](void* to, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::copy_n(bytes, size, std::back_inserter(*static_cast<Bytes*>(to)));
    };
    if (!stbi_write_png_to_func(append, &file, texture.Width(), texture.Height(),
                                texture.BytesPerPixel(), rows.data(), 0)) {
        throw Error("The picture could not be encoded");
    }
    return file;
}

}  // namespace Engine
