/*
 * Compares and wraps numbers and converts between Euler angles, quaternions and matrices.
 * FromEuler and ToEuler share one order of turns, z then x then y, and must change together.
 * Matrices are indexed by column, then row, as glm stores them.
 */
#include "engine/base/maths.h"

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

constexpr float kFullTurn = 360;

// An angle this little below zero is rounding, and reads as 0, not as 359.9999.
constexpr double kAngleNoise = 1e-4;

float Normalised(double radians) {
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < kAngleNoise ? 0 : Repeat(static_cast<float>(degrees), kFullTurn);
}

}  // namespace

bool Approximately(float a, float b) {
    constexpr float kRelativeError = 1e-6f;
    return std::abs(a - b) <= std::max(kRelativeError * std::max(std::abs(a), std::abs(b)),
                                       std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // floor also brings negative values up: -90 with a length of 360 gives -90 + 360 = 270.
    // Rounding may land on `length` itself, which becomes 0 below, as does NaN.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

unsigned char ToByte(float channel) {
    return static_cast<unsigned char>(std::lround(Clamp01(channel) * 255));
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Column 2 is the turned forward axis: (cos x sin y, -sin x, cos x cos y). As hypot is not
    // negative, x stays within 90 degrees of level, so an x of 120 returns as 60 with y and z half
    // a turn on.
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const float x = Normalised(std::atan2(-m[2][1], cosX));

    // Looking straight up or down, y and z turn about one axis: give the whole turn to y.
    constexpr double kGimbalLock = 1e-5;
    if (cosX < kGimbalLock) return {x, Normalised(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, Normalised(std::atan2(m[2][0], m[2][2])), Normalised(std::atan2(m[0][1], m[1][1]))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    // Written as a negation so that a NaN length is caught too.
    if (!(glm::length(forward) > 0)) return {};
    const Vector3 z = glm::normalize(forward);

    // An `up` along the line of sight says nothing; any other direction will do then.
    constexpr float kParallel = 1e-6f;
    Vector3 x = glm::cross(up, z);
    if (!(glm::length(x) > kParallel)) x = glm::cross(kUp, z);
    if (!(glm::length(x) > kParallel)) x = {1, 0, 0};
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    const Vector4 result = matrix * Vector4(point, 1);
    return result.w == 0 || result.w == 1 ? Vector3(result) : Vector3(result) / result.w;
}

Matrix4 Inverse(const Matrix4& matrix) {
    // Zero, subnormal, infinite and NaN determinants give the zero matrix. A uniform scale of
    // 1e-13 has the determinant 1e-39, which is subnormal.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0);
}

}  // namespace Engine
