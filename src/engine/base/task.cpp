/*
 * Settles tasks: completing one resumes its waiters, abandoning one destroys them, and a failure
 * that was never observed is reported when its state is destroyed.
 */
#include "engine/base/task.h"

#include "engine/base/log.h"

namespace Engine {
namespace {

void ReportUnobserved(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        // Whoever cancelled it knows.
    } catch (...) {
        if (!UnobservedTaskFailure().HasListeners()) return Log::Exception(failure);
        UnobservedTaskFailure().CallGuarded(failure);
    }
}

}  // namespace

Event<std::exception_ptr>& UnobservedTaskFailure() {
    static auto& event = *new Event<std::exception_ptr>;
    return event;
}

namespace Detail {

TaskState::~TaskState() {
    if (_failure && !_observed) ReportUnobserved(_failure);
}

void TaskState::AddWaiter(Continuation waiter) {
    if (IsRunning()) _waiters.push_back(std::move(waiter));
}

void TaskState::ThrowIfFailed() {
    _observed = true;
    if (_failure) std::rethrow_exception(_failure);
}

void TaskState::Complete() {
    _status = Status::Done;
    for (Continuation& waiter : std::exchange(_waiters, {})) waiter.Resume();
}

void TaskState::Abandon() {
    if (!IsRunning()) return;
    _status = Status::Abandoned;
    // Destroying a waiting coroutine drops its own producer, which abandons its task in turn, so
    // the whole chain behind it goes.
    const auto dropped = std::move(_waiters);
}

}  // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Awaits a task without asking for its result, so a failure neither throws in the first loop
    // nor counts as observed there.
    struct Settled : Task<> {
        void await_resume() const {}
    };
    for (const Task<>& task : tasks) co_await Settled{task};
    for (const Task<>& task : tasks) task.Result();
}

}  // namespace Engine
