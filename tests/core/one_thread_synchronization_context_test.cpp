/*
 * Checks the queue that carries callbacks from other threads to the one that calls Update. Posts
 * from other threads wait there in order until Update runs them. The queue is a single shared
 * instance, so each test drains what it posted.
 */
#include "core/one_thread_synchronization_context.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Queue = Utils::OneThreadSynchronizationContext;

TEST(MainThreadQueue, TheMainThreadGoesFirstAndAFailureLeavesTheRestQueued) {
    std::vector<int> ran;
    const auto note = [&](int number) { ran.push_back(number); };
    std::jthread([&] {
        Queue::Instance().Post(note, 1);
        Queue::Instance().Post([] { throw std::runtime_error("failed"); });
        Queue::Instance().Post(note, 2);
    }).join();
    // Posted last but from the main thread, and still it runs ahead of the callbacks already
    // waiting.
    Queue::Instance().Post(note, 0);

    // The failing callback ends this Update and is not run again; number 2 waits for the next
    // call.
    EXPECT_THROW(Queue::Instance().Update(), std::runtime_error);
    EXPECT_THAT(ran, ElementsAre(0, 1));
    Queue::Instance().Update();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
}

TEST(MainThreadQueue, OrderHoldsAcrossThreadsWhileDraining) {
    constexpr int kPosts = 2000;
    std::mutex turn;
    int next = 0;
    // Needs no lock of its own, because the callbacks that fill it run in Update on the main
    // thread.
    std::vector<int> ran;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int post = 0; post < kPosts / 4; ++post) {
                // Taking the number and posting it happen under one lock; otherwise another thread
                // could post a later number first.
                const std::lock_guard lock(turn);
                Queue::Instance().Post([&](int number) { ran.push_back(number); }, next++);
            }
        });
    }
    while (ran.size() < kPosts) Queue::Instance().Update();
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
}

}  // namespace
