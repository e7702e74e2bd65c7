#pragma once

// What tasks wait for: the clock, the next frame, and work on other threads. All of them resume on
// the main thread, early in a frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/base/task.h"

namespace Engine {

// Completes in the first frame by which `milliseconds` of real time have passed; at once for 0 or
// less. Once `stop` is requested it fails with Cancelled, in the next frame.
Task<> Delay(std::int64_t milliseconds, std::stop_token stop = {});

Task<> NextFrame();

namespace MainThread {

// The thread that loaded the engine.
std::thread::id Id();
bool IsCurrent();

// Queues a call for the next frame. Any thread may post; calls run in the order posted.
void Post(std::function<void()> call);

}  // namespace MainThread

namespace Scheduler {

// Runs `work` on a thread of its own; see RunInBackground.
Task<> StartThread(std::function<void(std::stop_token)> work);

// For the frame loop. Shutdown stops and joins the threads and drops every waiting task.
void RunDue();
void Shutdown();

}  // namespace Scheduler

// Runs `work(std::stop_token)` on another thread and completes with what it returns or throws.
// The token is set when the engine shuts down, which waits for the work to end. `work` must not
// touch the scene, and is itself destroyed on the main thread.
template <class Work, class T = std::invoke_result_t<Work&, std::stop_token>>
Task<T> RunInBackground(Work work) {
    // The thread may use this frame: it is joined before the frame is resumed or dropped.
    if constexpr (std::is_void_v<T>) {
        co_await Scheduler::StartThread(std::ref(work));
    } else {
        std::optional<T> result;
        co_await Scheduler::StartThread([&](std::stop_token stop) { result.emplace(work(stop)); });
        co_return std::move(*result);
    }
}

}  // namespace Engine
