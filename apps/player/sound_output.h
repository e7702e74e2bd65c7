#pragma once

#include <cstdint>

#include "player/sdl_subsystem.h"

namespace Host {

// Plays what the engine's mixer gives on the default sound device. It pulls on a thread of its own,
// so a slow frame makes no gap.
class SoundOutput {
public:
    // Throws if there is no device.
    SoundOutput();
    ~SoundOutput();

    void SetPaused(bool paused);

private:
    SdlSubsystem _audio;
    std::uint32_t _device = 0;
};

}  // namespace Host
