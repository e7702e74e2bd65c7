#pragma once

// Y is up, and things look along +z. Angles are degrees. Vectors start as zero, rotations and
// matrices as the identity.

#include <algorithm>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // constructed as (w, x, y, z)
using Matrix4 = glm::mat4;

inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// Each channel from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

// Goes straight towards `target` by `step` at the most. For numbers and vectors.
template <class T>
T MoveTowards(const T& current, const T& target, float step) {
    const float distance = glm::distance(current, target);
    if (distance <= step || distance == 0) return target;
    return current + (target - current) / distance * step;
}

// Equal but for rounding.
bool Approximately(float a, float b);

// `value` wrapped into [0, length).
float Repeat(float value, float length);

// A channel from 0 to 1 as the nearest of 0 to 255.
unsigned char ToByte(float channel);

// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

// Scales, then rotates, then moves.
Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);

// Divides by w, so it serves for projections too.
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point);

// All zeros for a matrix that has no inverse, so that a scale of 0 spreads no not-a-number.
Matrix4 Inverse(const Matrix4& matrix);

}  // namespace Engine
