#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// The standard alphabet, padded with "=". Any thread.
namespace Engine::Base64 {

std::string Encode(ByteView bytes);

// White space is skipped. Throws a FormatError for anything else that does not belong.
Bytes Decode(std::string_view text);

}  // namespace Engine::Base64
