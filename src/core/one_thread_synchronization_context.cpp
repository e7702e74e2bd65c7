#include "core/one_thread_synchronization_context.h"

#include "engine/base/scheduler.h"

namespace Utils {

// Never destroyed: a thread may post while the process exits.
OneThreadSynchronizationContext& OneThreadSynchronizationContext::Instance() {
    static auto& instance = *new OneThreadSynchronizationContext;
    return instance;
}

// The engine knows its main thread, so it does not matter which thread comes here first.
OneThreadSynchronizationContext::OneThreadSynchronizationContext()
    : mainThreadId(Engine::MainThread::Id()) {}

void OneThreadSynchronizationContext::Post(std::function<void()> callback) {
    if (!callback) return;
    if (std::this_thread::get_id() == mainThreadId) return callback();
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(callback));
}

void OneThreadSynchronizationContext::Update() {
    while (const auto callback = TakeOldest()) callback();
}

std::function<void()> OneThreadSynchronizationContext::TakeOldest() {
    const std::lock_guard lock(mutex);
    if (queue.empty()) return {};
    std::function<void()> oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace Utils
