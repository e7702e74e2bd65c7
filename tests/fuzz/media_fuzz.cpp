#include "engine/media/audio/audio_clip.h"
#include "engine/media/decoding/picture_decoder.h"
#include "engine/media/graphics/image_file.h"

namespace {

using namespace Engine;

void DecodeVideo(const Bytes& file) {
    PictureDecoder decoder({.bytes = std::make_shared<Bytes>(file)});
    Texture picture(decoder.Width(), decoder.Height());
    while (!decoder.AtEnd()) decoder.Read(picture);
}

void Try(auto decode, const Bytes& file) {
    try {
        decode(file);
    } catch (const Error&) {
    }
}

}  // namespace

// Each input is offered as an image, as a sound and as a video.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes file(data, data + size);
    Try(&DecodeImage, file);
    Try(&AudioClip::Decode, file);
    Try(&DecodeVideo, file);
    return 0;
}
