#pragma once

#include <algorithm>
#include <chrono>

namespace Host {

// Says when each frame is due. Frames keep to a beat, so oversleeping one does not lower the rate;
// after a stall the beat starts anew, with no rush to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kDefaultRate = 60;

    explicit FramePacer(Clock::time_point firstFrame) : _due(firstFrame) {}

    // A rate of 0 or less means the default.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond) {
        constexpr Clock::duration kSecond = std::chrono::seconds(1);
        _due =
            std::max(now, _due + kSecond / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate));
        return _due;
    }

private:
    Clock::time_point _due;
};

}  // namespace Host
