/*
 * Ties SDL's counted subsystem starts to the lifetime of objects, so several may hold the same
 * one.
 */
#include "player/sdl_subsystem.h"

#include <SDL.h>

#include "engine/base/error.h"

namespace Host {

SdlSubsystem::SdlSubsystem(std::uint32_t flag, std::string_view problem) : _flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(problem);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(_flag);
    // The last holder to go shuts SDL down.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void ThrowSdlError(std::string_view problem) {
    throw Engine::Error("{}: {}", problem, SDL_GetError());
}

}  // namespace Host
