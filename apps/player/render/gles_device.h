#pragma once

#include <memory>

#include "player/render/device.h"

namespace Host {

// Draws through the current OpenGL ES 3 context, which must outlive it and be used by nothing else.
// Destroying the context frees what the device made.
std::unique_ptr<Device> MakeGlesDevice();

}  // namespace Host
