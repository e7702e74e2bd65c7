#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/base/clock.h"

namespace Engine {

// What a routine yields.
struct Wait {
    // Until the next frame, after its OnFrame calls.
    static Wait Frame() { return {false, {}}; }

    // As Frame, and until this much game time has passed.
    static Wait Seconds(float seconds) {
        return {false, Time::GameClock() + Time::FromSeconds(seconds)};
    }

    // Until the end of this frame, or of the next if this one is already ending.
    static Wait EndOfFrame() { return {true, {}}; }

    bool endOfFrame;
    Time::Duration until;
};

// A coroutine that belongs to a component and ends with it; see Component::StartRoutine.
//
//     Routine Lamp::Blink() {
//         while (true) {
//             Toggle();
//             co_yield Wait::Seconds(0.5f);
//         }
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait{};

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) noexcept {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();  // logs it

        // A routine yields; only a Task awaits.
        template <class T>
        void await_transform(T&&) = delete;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class RunningRoutine;

// A started routine. Tests true until the routine ends; dropping the handle does not end it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& routine) : _routine(routine) {}

    explicit operator bool() const;

    // It takes no further step. From inside the routine, the current step runs to its next yield.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

}  // namespace Engine
