#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace Engine {

class RunningRoutine {
public:
    explicit RunningRoutine(Routine routine) : _routine(std::move(routine)) {}

    bool IsOver() const { return _over; }
    bool IsDue() const { return _frame < Time::FrameCount() && _wait.until <= Time::GameClock(); }
    bool WaitsForEndOfFrame() const { return _wait.endOfFrame; }

    // Where its coroutine lies in memory, or null.
    const void* Address() const { return _routine ? _routine->_handle.address() : nullptr; }

    void Step();
    void Stop();

private:
    std::optional<Routine> _routine;
    Wait _wait{};
    std::uint64_t _frame = 0;  // in which it began to wait
    bool _stepping = false;
    bool _over = false;
};

// Keeps the waiting routines and resumes them in the order in which they began to wait.
class RoutineRunner {
public:
    // Takes one step, and keeps the routine if it then waits.
    void Step(std::shared_ptr<RunningRoutine> routine);

    void RunDue();
    void RunEndOfFrame();
    void Clear();

private:
    using List = std::vector<std::shared_ptr<RunningRoutine>>;

    List _timed;
    List _endOfFrame;
    List _batch;  // trades places with the list being run, so that a frame allocates nothing
};

}  // namespace Engine
