#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/maths.h"

// Numbers, vectors and colours, from text and to text, the same in every locale. Any thread.
namespace Quenmar::Tools {

// The default for a text that is no such number.
float StrToFloat(std::string_view text, float defaultValue = 0);
std::int64_t StrToLong(std::string_view text, std::int64_t defaultValue = 0);
int StrToInt(std::string_view text, int defaultValue = 0);

// "1,2,3". A component that is no number is 0; too few components give zero or the identity.
Engine::Vector2 StrToVector2(std::string_view text);
Engine::Vector3 StrToVector3(std::string_view text);
Engine::Quaternion StrToQuaternion(std::string_view text);  // "x,y,z,w"

// "1,2,3", or the empty text for zero.
std::string ToStringVector3(Engine::Vector3 vector);

// "RRGGBB", without a hash sign; the default for the empty text. Throws Engine::FormatError.
Engine::Color StringToColor(std::string_view text, Engine::Color defaultColor);

// 0xRRGGBB, opaque.
Engine::Color IntToColor(int rgb);

// Cut off, not rounded, after so many decimals of the value as it is written.
double GetTwoDoubleValue(double value);
double GetThreeDoubleValue(double value);
double GetFourDoubleValue(double value);
float GetTwoFloatValue(float value);
float GetThreeFloatValue(float value);

// Less than 1e-6 apart.
bool IsFloatNearest(float a, float b);
bool IsDoubleNearest(double a, double b);

// The position after uniform acceleration, for numbers and vectors.
template <class T>
T GetTargetPos(const T& startPos, const T& startSpeed, const T& acceleration, float time) {
    if (time <= 0) return startPos;
    return startPos + (acceleration * time + 2.0f * startSpeed) * 0.5f * time;
}

}  // namespace Quenmar::Tools
