#pragma once

#include "engine/base/clock.h"

namespace Quenmar {

// Seconds since start-up, on the clock that a component's `ignoreTimeScale` chooses.
inline double ReadClock(bool ignoreTimeScale) {
    return ignoreTimeScale ? Engine::Time::RealTime() : Engine::Time::GameTime();
}

}  // namespace Quenmar
