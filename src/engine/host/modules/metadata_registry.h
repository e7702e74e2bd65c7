#pragma once

#include <string>

#include "engine/base/bytes.h"

// Supplementary metadata for the assemblies that are compiled into the application. Native code
// needs none in order to run, so an image says only which assembly it is for, and the registry
// checks and remembers that. See docs/formats/modules.md. Main thread only.
namespace Engine::MetadataRegistry {

enum class Result {
    Ok,
    BadImage,
    UnknownFormat,
    UnknownAssembly,
    NotPrecompiled,  // the image is a game module
    AlreadyRegistered,
};

// Makes an assembly one that takes metadata, for the life of the process.
void AddPrecompiled(const std::string& assembly);

// What is registered stays so until the engine shuts down.
Result Register(ByteView image);

}  // namespace Engine::MetadataRegistry
