#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace Utils {

// The queue through which other threads reach the main thread. NetEntity::Update drains it, so it
// moves only while the game code calls that once a frame.
class OneThreadSynchronizationContext {
public:
    static OneThreadSynchronizationContext& Instance();

    // On the main thread the callback runs at once. From any other it waits its turn, first in
    // first out across all threads.
    void Post(std::function<void()> callback);

    template <class Callback, class State>
    void Post(Callback callback, State state) {
        Post([callback = std::move(callback), state = std::move(state)]() mutable {
            callback(state);
        });
    }

    // Runs callbacks until none is left. One that throws ends the drain; the rest stay queued.
    void Update();

private:
    OneThreadSynchronizationContext();

    std::function<void()> TakeOldest();

    const std::thread::id mainThreadId;
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
};

}  // namespace Utils
