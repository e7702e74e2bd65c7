#pragma once

#include <algorithm>

#include "engine/base/clock.h"

namespace Engine {

// How far something of a fixed length has been played. It counts in the clock's whole ticks, so it
// ends in the frame that it should and a loop never drifts.
struct Playhead {
    Time::Duration length{};
    bool loop = false;
    Time::Duration played{};  // goes on past the end

    // It never goes back, and stops centuries in, short of overflowing.
    void Advance(double seconds) {
        played += std::min(Time::FromSeconds(seconds), Time::Duration::max() / 2 - played);
    }

    bool IsOver() const { return !loop && played >= length; }

    // Seconds from the start of the current pass.
    float Position() const {
        const bool wraps = loop && length.count() > 0;
        return std::chrono::duration<float>(wraps ? played % length : std::min(played, length))
            .count();
    }
};

}  // namespace Engine
