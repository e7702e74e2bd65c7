/*
 * Tests coroutine tasks: when waiters resume, who receives a failure, and what is freed when a
 * result never comes. Time passes only through Step, so the delays are exact sums of steps, while
 * background work comes back through Await.
 */
#include "engine/base/task.h"

#include "engine/base/clock.h"
#include "engine/base/scheduler.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using TaskTest = EngineTest;

// The second parameter lives in the coroutine's frame, so its use count tells whether the frame
// still exists.
Task<int> Doubled(Task<int> number, std::shared_ptr<int> /*held*/ = {}) {
    co_return 2 * co_await number;
}

Task<> FailAfter(int milliseconds, std::string message) {
    co_await Delay(milliseconds);
    throw Error(message);
}

TEST_F(TaskTest, WaitersResumeInsideTheCompletingCall) {
    CompletionSource<int> source;
    const Task<int> four = Doubled(Doubled(source.GetTask()));
    const Task<int> two = Doubled(source.GetTask());
    EXPECT_FALSE(four.IsDone());

    source.SetResult(1);
    // A second result is ignored: 1 doubled twice stays 4.
    source.SetResult(5);
    EXPECT_EQ(four.Result(), 4);
    EXPECT_EQ(two.Result(), 2);
}

TEST_F(TaskTest, ADroppedSourceFreesEverythingThatWaitedForIt) {
    const auto held = std::make_shared<int>();
    auto source = std::make_optional<CompletionSource<int>>();
    const Task<int> never = source->GetTask();
    Doubled(Doubled(never, held), held).Forget();
    // One for the test's own pointer and one for each of the two waiting frames.
    EXPECT_EQ(held.use_count(), 3);

    source.reset();
    Doubled(never, held).Forget();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, DelaysRunOnRealTimeAndCanBeCancelled) {
    Time::SetScale(0);
    std::stop_source stop;
    const Task<> delay = Delay(300);
    // The longest possible delay must not overflow when it is added to the current time.
    const Task<> cancelled = Delay(INT64_MAX, stop.get_token());
    Delay(1000, stop.get_token()).Forget();

    // Two steps make 200 of the 300 ms, and the next one completes the delay although the time
    // scale is 0.
    Step(0.1, 2);
    EXPECT_FALSE(delay.IsDone() || cancelled.IsDone());
    stop.request_stop();
    Step(0.1);
    EXPECT_TRUE(delay.IsDone());
    EXPECT_THROW(cancelled.Result(), Cancelled);
}

TEST_F(TaskTest, AFailureIsThrownToItsWaiterOrElseLogged) {
    {
        const Task<> all = WhenAll(FailAfter(100, "first"), FailAfter(200, "second"), Delay(300));
        Step(0.2);
        // Both failures have happened by now, but WhenAll waits for its slowest task. It throws
        // the first failure and leaves the second to the log.
        EXPECT_FALSE(all.IsDone());
        Step(0.1);
        EXPECT_THAT([&] { all.Result(); }, ThrowsWith("first"));
    }
    log.ExpectError("second");
}

TEST_F(TaskTest, AMemberTaskOutlivesTheDestructionOfItsObject) {
    struct Waiter : Component {
        std::string word = std::string(100, 'x');
        Task<std::string> Speak() {
            co_await Delay(1000);
            co_return IsDestroyed() ? word + Owner().name : "";
        }
    };
    const auto waiter = Spawn<Waiter>("!");
    const auto task = waiter->Speak();
    DestroyImmediate(waiter->Owner());
    Step(0.5, 2);
    // 100 letters and the name "!": the task could still read its component after the destruction.
    EXPECT_EQ(task.Result().size(), 101u);
}

TEST_F(TaskTest, WorkOnAnotherThreadComesBackAndIsStoppedByShutdown) {
    EXPECT_FALSE(Await(RunInBackground([](std::stop_token) { return MainThread::IsCurrent(); })));
    EXPECT_THAT([] { Await(RunInBackground([](std::stop_token) { throw Error("far away"); })); },
                ThrowsWith("far away"));

    const auto endless = RunInBackground([](const std::stop_token& stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        return std::string(100, 'x');
    });
    // Stops the endless loop through its token; the text it returns must not complete the task
    // afterwards.
    Frame::Shutdown();
    Step();
    EXPECT_FALSE(endless.IsDone());
}

}  // namespace
