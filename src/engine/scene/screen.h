#pragma once

#include "engine/base/maths.h"

// What is drawn on. Screen points are pixels from the bottom left.
namespace Engine::Screen {

// 720 by 1280 until the host says otherwise.
int Width();
int Height();
Vector2 Size();

void SetSize(int width, int height);

}  // namespace Engine::Screen
