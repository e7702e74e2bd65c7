#pragma once

#include <memory>

#include "engine/media/graphics/texture.h"

namespace Engine {

// Reads a PNG or JPEG file. Throws a FormatError if it is damaged or too large for a texture.
std::shared_ptr<Texture> DecodeImage(ByteView file);

Bytes EncodePng(const Texture& texture);

}  // namespace Engine
