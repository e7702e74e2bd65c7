/*
 * Keeps two running times, real and scaled, in one shared record that the getters read and Advance
 * moves once per frame. Times are summed in whole ticks and turned into floating-point seconds
 * only when asked for, so rounding errors do not build up in the clocks.
 */
#include "engine/base/clock.h"

#include <algorithm>

namespace Engine::Time {
namespace {

using Seconds = std::chrono::duration<double>;

// Longer than anything waits, yet sums of it are far from overflowing.
constexpr double kForeverSeconds = 1e10;

struct Clock {
    Duration game{};
    Duration real{};
    Duration gameStep{};
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
} now;

}  // namespace

Duration FromSeconds(double seconds) {
    // Written as a negation so that not-a-number, which fails every comparison, also ends here.
    if (!(seconds > 0)) return {};
    return std::chrono::round<Duration>(Seconds(std::min(seconds, kForeverSeconds)));
}

Duration GameClock() {
    return now.game;
}

Duration RealClock() {
    return now.real;
}

double GameTime() {
    return Seconds(now.game).count();
}

double RealTime() {
    return Seconds(now.real).count();
}

float DeltaTime() {
    return now.delta;
}

float UnscaledDeltaTime() {
    return now.unscaledDelta;
}

Duration GameStep() {
    return now.gameStep;
}

float Scale() {
    return now.scale;
}

void SetScale(float scale) {
    // Negative values and not-a-number become 0, so game time can stop but not run backwards.
    now.scale = scale > 0 ? scale : 0;
}

std::uint64_t FrameCount() {
    return now.frame;
}

void Advance(Duration step) {
    // The scaled step is rounded once, and that same value goes into both the game clock and
    // gameStep, so the sum of all steps equals the clock. A step of 20,000 ticks at scale 0.5 adds
    // 20,000 to real time and 10,000 to game time.
    const Duration scaled = FromSeconds(Seconds(step).count() * now.scale);
    now.real += step;
    now.game += scaled;
    now.gameStep = scaled;
    now.unscaledDelta = static_cast<float>(Seconds(step).count());
    now.delta = static_cast<float>(Seconds(scaled).count());
    ++now.frame;
}

void Reset() {
    // The scale returns to 1 too, so a pause does not outlast a reset.
    now = {};
}

}  // namespace Engine::Time
