#include "engine/scene/routine_runner.h"

#include "engine/base/log.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    Log::Exception(std::current_exception());
}

RoutineHandle::operator bool() const {
    const auto routine = _routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->Stop();
}

void RunningRoutine::Step() {
    if (_over) return;
    const Routine::Handle handle = _routine->_handle;
    _stepping = true;
    handle.resume();
    _stepping = false;

    // Member by member, as they were just written: one wide copy stalls until both have landed.
    _wait.endOfFrame = handle.promise().wait.endOfFrame;
    _wait.until = handle.promise().wait.until;
    if (!_wait.endOfFrame) _frame = Time::FrameCount();
    if (_over || handle.done()) Stop();
}

void RunningRoutine::Stop() {
    _over = true;
    if (!_stepping) _routine.reset();
}

void RoutineRunner::Step(std::shared_ptr<RunningRoutine> routine) {
    routine->Step();
    if (routine->IsOver()) return;
    List& list = routine->WaitsForEndOfFrame() ? _endOfFrame : _timed;
    list.push_back(std::move(routine));
}

void RoutineRunner::RunDue() {
    _batch.swap(_timed);
    for (auto& routine : _batch) {
        if (routine->IsDue()) {
            Step(std::move(routine));
        } else if (!routine->IsOver()) {
            _timed.push_back(std::move(routine));
        }
    }
    _batch.clear();
}

void RoutineRunner::RunEndOfFrame() {
    _batch.swap(_endOfFrame);
    // Thousands of tweens may wait here, and a step costs less than fetching its memory. A
    // coroutine is found through its record, so that is asked for earlier still.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0, count = _batch.size(); i < count; ++i) {
        if (i + 2 * kAhead < count) __builtin_prefetch(_batch[i + 2 * kAhead].get());
        if (i + kAhead < count) __builtin_prefetch(_batch[i + kAhead]->Address());
        Step(std::move(_batch[i]));
    }
    _batch.clear();
}

void RoutineRunner::Clear() {
    _timed.clear();
    _endOfFrame.clear();
}

}  // namespace Engine
