#include "engine/base/random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Value() {
    // As many bits as a float holds, so that nothing rounds up to 1.
    constexpr int kBits = 24;
    return static_cast<float>(Generator()() >> (32 - kBits)) / (1 << kBits);
}

float Range(float a, float b) {
    return Lerp(a, b, Value());
}

Vector2 InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace Engine::Random
