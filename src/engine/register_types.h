#pragma once

namespace Engine {

// Makes the engine's components and assets loadable from files. The host calls it once, and the
// RegisterTypes of each framework library that it links.
void RegisterTypes();

}  // namespace Engine
