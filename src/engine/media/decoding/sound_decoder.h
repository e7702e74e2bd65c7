#pragma once

#include <stop_token>

#include "engine/media/audio/audio_clip.h"
#include "engine/media/decoding/media_source.h"

namespace Engine {

// All the sound of a file. Throws a FormatError if it has none, is damaged, or is longer than
// AudioClip::kMaxSeconds. Any thread.
std::shared_ptr<AudioClip> DecodeSound(MediaSource source, std::stop_token stop = {});

}  // namespace Engine
