/*
 * Opens the default sound device for stereo floats, which SDL's audio thread fetches from the
 * mixer through Pull.
 */
#include "player/sound_output.h"

#include <SDL.h>

#include "engine/media/audio/mixer.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* kNoSound = "There is no sound";
constexpr Uint16 kFramesPerPull = 1024;  // about 21 ms

void Pull(void*, Uint8* buffer, int size) {
    // The size is in bytes: 1024 frames of two floats come as 8192 bytes, or 1024 Vector2.
    Mixer::Get().Mix({reinterpret_cast<Vector2*>(buffer), size / sizeof(Vector2)});
}

}  // namespace

SoundOutput::SoundOutput() : _audio(SDL_INIT_AUDIO, kNoSound) {
    const SDL_AudioSpec format{.freq = AudioClip::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kFramesPerPull,
                               .callback = &Pull};
    _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (_device == 0) ThrowSdlError(kNoSound);
    // SDL opens a device paused.
    SetPaused(false);
}

SoundOutput::~SoundOutput() {
    // Runs before _audio is destroyed, so the device closes while its subsystem is still up.
    SDL_CloseAudioDevice(_device);
}

void SoundOutput::SetPaused(bool paused) {
    SDL_PauseAudioDevice(_device, paused);
}

}  // namespace Host
