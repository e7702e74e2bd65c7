#pragma once

#include <cstdint>
#include <deque>

#include "engine/base/clock.h"

namespace Engine {

// The rate at which a count of bytes has grown over the last second of real time.
class BandwidthMeter {
public:
    void Sample(std::int64_t total) {
        while (!_samples.empty() && IsStale(_samples.front())) _samples.pop_front();
        _samples.push_back({Time::RealClock(), total});
    }

    // 0 once the samples have stopped.
    std::int64_t BytesPerSecond() const {
        if (_samples.empty() || IsStale(_samples.back())) return 0;
        const std::chrono::duration<double> span = _samples.back().time - _samples.front().time;
        const auto bytes = static_cast<double>(_samples.back().total - _samples.front().total);
        return span.count() > 0 ? static_cast<std::int64_t>(bytes / span.count()) : 0;
    }

private:
    struct Reading {
        Time::Duration time;
        std::int64_t total;
    };

    static bool IsStale(const Reading& reading) {
        return Time::RealClock() - reading.time > std::chrono::seconds(1);
    }

    std::deque<Reading> _samples;
};

}  // namespace Engine
