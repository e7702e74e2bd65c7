/*
 * Decodes a sound file held in memory by handing its bytes to DecodeSound.
 */
#include "engine/media/audio/audio_clip.h"

#include "engine/media/decoding/sound_decoder.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Decode(Bytes file) {
    return DecodeSound({.bytes = std::make_shared<Bytes>(std::move(file))});
}

}  // namespace Engine
