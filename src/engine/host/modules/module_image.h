#pragma once

#include "engine/base/bytes.h"

namespace Engine {

// Whether the bytes begin as native code does.
bool IsNativeImage(ByteView image);

// Throws a FormatError that says what is wrong, unless the bytes are a whole game module for this
// processor and this interface version. The dynamic linker itself would die of a truncated one.
void CheckModuleImage(ByteView image);

}  // namespace Engine
