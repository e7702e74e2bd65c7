#pragma once

// Waiting.
//
// An asynchronous step is a coroutine that returns a Task and reads top to bottom:
//
//     Task<bool> Shop::Buy(int item) {
//         const Reply reply = co_await Ask(item);
//         co_await Delay(300);
//         co_return reply.ok;
//     }
//
// A task starts at once, runs on the main thread and goes on whatever happens to its object. A
// member task keeps its object's memory alive, so after a wait it may ask IsDestroyed(). Take
// parameters by value, and never make a capturing lambda a coroutine: both would dangle.
//
// A suspended coroutine is owned by what it waits for. If that is dropped unfinished, the coroutine
// is destroyed without being resumed, and so is whatever waited for it: nothing leaks.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/event.h"

namespace Engine {

// Ends a task that was cancelled through a std::stop_token. Not reported if nobody awaits it.
class Cancelled : public Error {
public:
    Cancelled() : Error("The operation was cancelled") {}
};

// Raised for the failure of a task that nobody awaited. Without listeners the failure is logged.
Event<std::exception_ptr>& UnobservedTaskFailure();

// Owns a suspended coroutine: resumes it once, or destroys it.
class Continuation {
public:
    explicit Continuation(std::coroutine_handle<> handle) : _handle(handle) {}
    Continuation(Continuation&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Continuation& operator=(Continuation other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Continuation() {
        if (_handle) _handle.destroy();
    }

    void Resume() { std::exchange(_handle, {}).resume(); }

private:
    std::coroutine_handle<> _handle;
};

namespace Detail {

// What a task's producer and its waiters share.
class TaskState {
public:
    enum class Status { Running, Done, Abandoned };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    bool IsDone() const { return _status == Status::Done; }
    bool IsRunning() const { return _status == Status::Running; }
    void AddWaiter(Continuation waiter);
    void Fail(std::exception_ptr failure) { _failure = std::move(failure); }
    void ThrowIfFailed();

    // Resumes the waiters, or destroys them. The caller keeps the state alive.
    void Complete();
    void Abandon();

private:
    Status _status = Status::Running;
    bool _observed = false;
    std::exception_ptr _failure;
    std::vector<Continuation> _waiters;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

// The producer's hold on a task, which abandons it when dropped unfinished.
template <class T>
class TaskProducer {
public:
    TaskProducer() = default;
    TaskProducer(TaskProducer&&) noexcept = default;
    TaskProducer& operator=(TaskProducer other) noexcept {
        _state.swap(other._state);
        return *this;
    }
    ~TaskProducer() {
        if (_state) _state->Abandon();
    }

protected:
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct TaskReturn : TaskProducer<T> {
    void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : TaskProducer<void> {
    void return_void() {}
};

}  // namespace Detail

// The outcome of an asynchronous step. Await it, or Forget it; copies share one outcome.
template <class T = void>
class [[nodiscard]] Task {
public:
    class promise_type : public Detail::TaskReturn<T> {
    public:
        promise_type() = default;

        template <Detail::SharedOwner Self, class... Args>
        explicit promise_type(Self& self, Args&...) : _self(self.weak_from_this().lock()) {}

        Task get_return_object() { return Task(this->_state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        void unhandled_exception() { this->_state->Fail(std::current_exception()); }

        auto final_suspend() noexcept {
            struct Finish : std::suspend_always {
                // Not inlined, or its local could be placed in the frame that it destroys.
                [[gnu::noinline]] void await_suspend(
                    std::coroutine_handle<promise_type> self) noexcept {
                    const auto state = std::move(self.promise()._state);
                    self.destroy();
                    state->Complete();
                }
            };
            return Finish{};
        }

    private:
        std::shared_ptr<const void> _self;
    };

    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}

    // Whether it has a result or has failed.
    bool IsDone() const { return _state->IsDone(); }

    // The result of a task that is done; throws its failure. A result that cannot be copied is
    // moved out.
    T Result() const {
        if (!IsDone()) throw Error("The result of an unfinished task was asked for");
        _state->ThrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->value);
        }
    }

    // Lets it run on by itself. A failure goes to UnobservedTaskFailure.
    void Forget() const {}

    bool await_ready() const { return IsDone(); }
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<> waiter) const {
        _state->AddWaiter(Continuation(waiter));
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> _state;
};

// A task that is completed by hand, on the main thread. Its waiters resume inside the completing
// call, and may destroy the source. Only the first completion counts.
//
// An object whose member task awaits a source that the object itself holds is kept alive by that
// task: it should complete or drop the source when it is destroyed.
template <class T = void>
class CompletionSource : private Detail::TaskProducer<T> {
public:
    Task<T> GetTask() const { return Task<T>(this->_state); }

    void SetResult()
        requires std::is_void_v<T>
    {
        if (const auto state = this->_state; state->IsRunning()) state->Complete();
    }

    template <class U = T>
    void SetResult(U&& value) {
        if (const auto state = this->_state; state->IsRunning()) {
            state->value.emplace(std::forward<U>(value));
            state->Complete();
        }
    }

    void SetFailure(std::exception_ptr failure) {
        if (const auto state = this->_state; state->IsRunning()) {
            state->Fail(std::move(failure));
            state->Complete();
        }
    }
};

// Waits for every task, then throws the first failure. Later failures are reported as unobserved.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest) {
    return WhenAll(std::vector<Task<>>{std::move(first), std::move(rest)...});
}

}  // namespace Engine
