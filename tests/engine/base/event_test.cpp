/*
 * Checks what happens to an Event when its listeners change while it runs, when the objects they
 * belong to are destroyed, and when several threads use it at once. The tests let listeners append
 * to a string or count, and compare the outcome.
 */
#include "engine/base/event.h"

#include <thread>

#include "support/engine_test.h"

namespace {

using namespace Engine;
using EventTest = Testing::EngineTest;

struct Listener : Component {
    std::string* heard = nullptr;
    void Hear(char sound) { *heard += Owner().name + sound; }
};

TEST_F(EventTest, ACallRunsOverASnapshotLessWhatWasRemoved) {
    std::string heard;
    auto event = std::make_unique<Event<>>();
    const Delegate<> removed = [&] { heard += "removed "; };
    event->Add([&] {
        heard += "first ";
        event->Remove(removed);
        event->Add([&] { heard += "added "; });
        // Destroys the event in the middle of its own call; "last" must still be heard, while the
        // listener just added is not part of this call.
        event.reset();
    });
    event->Add(removed);
    event->Add([&] { heard += "last"; });

    (*event)();
    EXPECT_EQ(heard, "first last");
}

TEST_F(EventTest, AMethodIsRemovedByItsObjectAndEndsWithIt) {
    std::string heard;
    Event<char> event;
    const auto a = Spawn<Listener>("a"), b = Spawn<Listener>("b");
    a->heard = b->heard = &heard;
    // `a` is added twice, and one Remove takes off its last entry only: "a1b1a1" becomes "a2b2".
    for (const auto& listener : {a, b, a}) event.Add(listener, &Listener::Hear);

    event('1');
    event.Remove(a, &Listener::Hear);
    event('2');
    DestroyImmediate(a);
    event('3');
    DestroyImmediate(b);
    Step();
    event('4');
    EXPECT_EQ(heard, "a1b1a1a2b2b3");
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, ADelegateMayReplaceItselfWhileItRuns) {
    std::string heard;
    Delegate<> callback;
    callback = [&, word = std::string(100, 'x')] {
        // Frees the running closure unless the call keeps it alive. The word is long enough to
        // live on the heap, so reading it afterwards is a real test.
        callback = nullptr;
        heard = word;
    };
    callback();
    callback();
    EXPECT_EQ(heard.size(), 100u);
}

TEST_F(EventTest, ThreadsAddCallAndRemoveAtOnce) {
    Event<> event;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 500; ++round) {
                // Shared, because another thread's call may still run the listener after it was
                // removed here.
                const auto calls = std::make_shared<std::atomic<int>>();
                const Delegate<> listener = [calls] { ++*calls; };
                event.Add(listener);
                event();
                event.Remove(listener);
                EXPECT_GE(*calls, 1);
            }
        });
    }
    // Joins the threads, so the check below sees the final state.
    threads.clear();
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
