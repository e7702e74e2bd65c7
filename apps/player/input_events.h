#pragma once

#include "player/window.h"

union SDL_Event;

namespace Host {

// Hands an event of the mouse or of a finger to Engine::Input, and ignores any other.
void QueueInput(const SDL_Event& event, const Window& window);

}  // namespace Host
