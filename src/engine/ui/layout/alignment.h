#pragma once

#include "engine/base/maths.h"

namespace Engine {

// Where in a rectangle its content goes.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline const char* EnumNames(Alignment) {
    return "UpperLeft UpperCenter UpperRight MiddleLeft MiddleCenter MiddleRight "
           "LowerLeft LowerCenter LowerRight";
}

// The share of the spare room that goes to the left of the content, and above it.
inline Vector2 LeadingShare(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return Vector2(cell % 3, cell / 3) / 2.0f;
}

}  // namespace Engine
