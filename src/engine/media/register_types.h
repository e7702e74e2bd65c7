/*
 * Declares the single entry point for registering the engine's media types.
 */
#pragma once

namespace Engine {
void RegisterMediaTypes();
}
