#pragma once

#include <stop_token>

#include "engine/base/task.h"

namespace Framework {

inline void ThrowIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw Engine::Cancelled();
}

// Awaits a step that cannot be interrupted. If a stop is requested before it ends, its outcome no
// longer matters, whatever it is, and the waiter gets Engine::Cancelled instead.
template <class T>
Engine::Task<T> UnlessStopped(std::stop_token stop, Engine::Task<T> step) {
    try {
        co_await step;
    } catch (...) {
        if (!stop.stop_requested()) throw;
    }
    ThrowIfStopped(stop);
    co_return step.Result();
}

}  // namespace Framework
