#pragma once

#include <cstdint>
#include <string_view>

namespace Host {

// Keeps a part of SDL started for as long as it lives.
class SdlSubsystem {
public:
    // `flag` is an SDL_INIT value. Throws as ThrowSdlError does.
    SdlSubsystem(std::uint32_t flag, std::string_view problem);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    std::uint32_t _flag;
};

// Throws an Error of the problem and the reason that SDL gives.
[[noreturn]] void ThrowSdlError(std::string_view problem);

}  // namespace Host
