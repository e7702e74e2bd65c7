#pragma once

namespace Host {

// Makes the types of the engine and of every framework library loadable.
void RegisterLibraries();

}  // namespace Host
