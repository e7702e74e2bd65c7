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

    _wait = handle.promise().wait;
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
    for (auto& routine : _batch) Step(std::move(routine));
    _batch.clear();
}

void RoutineRunner::Clear() {
    _timed.clear();
    _endOfFrame.clear();
}

}  // namespace Engine
