#pragma once

#include <iosfwd>

#include "engine/base/maths.h"

// A vector as two little-endian 32-bit floats, x first. Both throw if the stream ends or fails.
namespace BinaryReaderExtension {

Engine::Vector2 ReadVector2(std::istream& reader);
void Write(std::ostream& writer, Engine::Vector2 vector);

}  // namespace BinaryReaderExtension
