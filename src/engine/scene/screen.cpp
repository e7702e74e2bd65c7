/*
 * Keeps one size in whole pixels, never below 1 by 1, so that other code can divide by it.
 */
#include "engine/scene/screen.h"

#include <algorithm>

namespace Engine::Screen {
namespace {
glm::ivec2 pixels{720, 1280};
}

int Width() {
    return pixels.x;
}

int Height() {
    return pixels.y;
}

Vector2 Size() {
    return pixels;
}

void SetSize(int width, int height) {
    pixels = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Engine::Screen
