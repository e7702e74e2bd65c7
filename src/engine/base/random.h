#pragma once

#include <cstdint>

#include "engine/base/maths.h"

// The engine's random source: seeded from the system at first, and the same on every platform once
// seeded by hand. Not for secrets. Main thread only.
namespace Engine::Random {

void Seed(std::uint32_t seed);

// In [0, 1).
float Value();

// Between the two bounds, in either order.
float Range(float a, float b);

Vector2 InsideUnitCircle();

}  // namespace Engine::Random
