/*
 * Keeps what suspended tasks wait for in one shared state: timers, jobs on their own threads, and
 * posted calls. RunDue takes the due timers and the posted calls out of it, runs the calls, then
 * completes the timers, which resumes their tasks inside that call. A job's thread ends by posting
 * a Finish call, so its waiter resumes from RunDue as well. Only the posted queue is locked;
 * timers and jobs are left to the main thread.
 */
#include "engine/base/scheduler.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

struct Timer {
    Time::Duration due;
    std::stop_token stop;
    CompletionSource<> done;
};

struct Job {
    CompletionSource<> done;
    std::exception_ptr failure;
    std::jthread thread;  // last, so that it is joined before `done` drops its waiter
};

struct State {
    std::list<Timer> timers;
    std::list<Job> jobs;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

// Never destroyed: a thread may post while the process exits.
State& state = *new State;
const std::thread::id mainThread = std::this_thread::get_id();

Task<> StartTimer(Time::Duration wait, std::stop_token stop) {
    state.timers.push_back({Time::RealClock() + wait, std::move(stop), {}});
    return state.timers.back().done.GetTask();
}

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(state.postedMutex);
    return std::exchange(state.posted, {});
}

// In the order they fell due; those due together, in the order they were started.
std::list<Timer> TakeDueTimers() {
    std::list<Timer> due;
    for (auto next = state.timers.begin(); next != state.timers.end();) {
        const auto timer = next++;
        if (timer->due <= Time::RealClock() || timer->stop.stop_requested()) {
            // Moves the list node itself, so the timer is never copied. `next` has already stepped
            // past it and stays in the old list.
            due.splice(due.end(), state.timers, timer);
        }
    }
    // A list sort is stable, which keeps the starting order among equal times.
    due.sort([](const Timer& a, const Timer& b) { return a.due < b.due; });
    return due;
}

void Finish(std::list<Job>::iterator job) {
    job->thread.join();
    // Moved out so that the job can be erased before its waiter resumes, since the resumed task
    // may start further jobs.
    CompletionSource<> done = std::move(job->done);
    const std::exception_ptr failure = job->failure;
    state.jobs.erase(job);
    if (failure) return done.SetFailure(failure);
    done.SetResult();
}

}  // namespace

Task<> Delay(std::int64_t milliseconds, std::stop_token stop) {
    if (milliseconds > 0) {
        co_await StartTimer(Time::FromSeconds(static_cast<double>(milliseconds) / 1000), stop);
    }
    if (stop.stop_requested()) throw Cancelled();
}

Task<> NextFrame() {
    return StartTimer({}, {});
}

std::thread::id MainThread::Id() {
    return mainThread;
}

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::Post(std::function<void()> call) {
    const std::lock_guard lock(state.postedMutex);
    state.posted.push_back(std::move(call));
}

Task<> Scheduler::StartThread(std::function<void(std::stop_token)> work) {
    // A list iterator stays valid while other jobs come and go. The thread writes `failure`, and
    // Finish reads it only after the join.
    const auto job = state.jobs.emplace(state.jobs.end());
    job->thread = std::jthread([job, work = std::move(work)](const std::stop_token& stop) {
        try {
            work(stop);
        } catch (...) {
            job->failure = std::current_exception();
        }
        MainThread::Post([job] { Finish(job); });
    });
    return job->done.GetTask();
}

void Scheduler::RunDue() {
    // Taken first, so that a wait begun in this step lasts until another frame.
    std::list<Timer> due = TakeDueTimers();
    for (const auto& call : TakePosted()) Log::Guard(call);
    for (Timer& timer : due) timer.done.SetResult();
}

void Scheduler::Shutdown() {
    // Dropping a task runs destructors, which may start more.
    bool dropped = true;
    while (dropped) {
        // Every thread is told to stop before the next line joins them one by one, so they wind
        // down side by side.
        for (Job& job : state.jobs) job.thread.request_stop();
        dropped = !std::exchange(state.jobs, {}).empty();
        dropped |= !std::exchange(state.timers, {}).empty();
        dropped |= !TakePosted().empty();
    }
}

}  // namespace Engine
