#pragma once

#include <string>

#include "engine/base/text.h"

namespace ColorExtension {

// "FF8000": no hash sign and no alpha.
inline std::string ToHtmlStringRGB(Engine::Color color) {
    return Engine::ToHexRgb(color);
}

}  // namespace ColorExtension
