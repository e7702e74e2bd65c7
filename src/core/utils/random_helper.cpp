/*
 * Draws indexes with chances in proportion to their weights. Each draw scales one number from
 * randomSeed by the sum of the weights, then walks the weights until their running total exceeds
 * it.
 */
#include "core/utils/random_helper.h"

#include <chrono>
#include <numeric>
#include <random>

namespace Utils {
namespace {

double DrawFromClockSeed() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Seeded once, at the first draw, with the low 32 bits of the clock's tick count.
    static std::mt19937 generator(static_cast<std::uint32_t>(
        duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()));
    return std::uniform_real_distribution<double>()(generator);
}

}  // namespace

std::function<double()> RandomHelper::randomSeed = DrawFromClockSeed;

std::vector<int> RandomHelper::__RandomIndexesByWeight(int count, bool isUnique,
                                                       std::vector<float> weights) {
    std::vector<int> drawn;
    for (int draw = 0; draw < count; ++draw) {
        const int index = drawn.emplace_back(__RandomIndexByWeights(weights));
        // No weight is left, so further draws would fail too; the -1 stays as the last entry.
        if (index < 0) break;
        // Zeroing the weight instead of erasing it keeps the other indexes valid.
        if (isUnique) weights[index] = 0;
    }
    return drawn;
}

int RandomHelper::__RandomIndexByWeights(std::span<const float> weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float threshold = sum * static_cast<float>(randomSeed());

    float total = 0;
    int lastPositive = -1;
    for (int index = 0; const float weight : weights) {
        total += weight;
        if (weight > 0) {
            // With weights 1, 0, 3 and a draw of 0.25, the threshold is 1: index 0 only reaches
            // it, index 1 is passed over, and index 2 is taken.
            if (total > threshold) return index;
            lastPositive = index;
        }
        ++index;
    }
    // In single precision the threshold can round up to the sum, which no total exceeds.
    return lastPositive;
}

}  // namespace Utils
