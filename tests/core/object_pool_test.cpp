/*
 * Checks object pools that hand out numbered ints, so that the list of destroyed numbers tells
 * which items a pool gave up. Get takes an idle item or makes one, Return puts it back, and Count
 * covers only the idle ones. Preload fills the pool in batches, one a frame, and Step moves the
 * frames on. The generator and the destroy callback live in the fixture and outlast the pools.
 */
#include "core/object_pool.h"

#include <thread>

#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Framework::utils;
using namespace Testing;
using testing::ElementsAre;

class ObjectPoolTest : public EngineTest {
protected:
    Task<int> MakeNextFrame() {
        co_await NextFrame();
        co_return ++made;
    }

    std::atomic<int> made = 0;
    std::vector<int> destroyed;
    std::function<int()> make = [this] { return ++made; };
    std::function<void(int)> destroy = [this](int item) { destroyed.push_back(item); };
};

TEST_F(ObjectPoolTest, OnlyIdleItemsAreCountedVisitedAndDestroyed) {
    ObjectPool<int> pool(make, destroy);
    const int item = pool.Get();
    pool.Get();
    EXPECT_EQ(pool.Count(), 0);

    pool.Return(item);
    // Returning an item during the visit must neither block nor extend the visit; if 11 were
    // visited too, 21 would follow and so on. Item 2 is still taken, so Cleanup leaves it alone.
    pool.ForEach([&](int idle) { pool.Return(idle + 10); });
    pool.Cleanup();
    EXPECT_THAT(destroyed, testing::UnorderedElementsAre(1, 11));
    EXPECT_THAT([&] { ObjectPool<int>(nullptr, destroy); }, ThrowsWith("objectGenerator"));
    EXPECT_THAT([&] { ObjectPool<int>(make, nullptr); }, ThrowsWith("objectDestroy"));
}

TEST_F(ObjectPoolTest, PreloadingMakesABatchAFrameAndMakesUpForWhatIsTaken) {
    ObjectPool<int> pool(make, destroy);
    pool.Preload(10, 3);
    pool.Get();
    std::vector<int> counts;
    // The first batch is made at once, and Get takes one of its three, leaving 2. Later frames
    // give 5 and 8, and the last batch is cut to two to stop at 10 idle items.
    for (int frame = 0; frame < 5; ++frame, Step()) counts.push_back(pool.Count());
    EXPECT_THAT(counts, ElementsAre(2, 5, 8, 10, 10));
}

TEST_F(ObjectPoolTest, PreloadingEndsAtAFailure) {
    // The third call throws, so the two items already made stay and no further batch follows.
    ObjectPool<int> pool([&] { return made < 2 ? ++made : throw Error("out of items"); }, destroy);
    pool.Preload(10, 3);
    Step(kFrame, 3);
    EXPECT_EQ(pool.Count(), 2);
    log.ExpectError("out of items");
}

TEST_F(ObjectPoolTest, PreloadingEndsWithItsPoolAndDestroysTheItemOnItsWay) {
    {
        ObjectPoolAsync<int> pool([this] { return MakeNextFrame(); }, destroy);
        pool.Preload(10, 3);
        // One frame finishes item 1 and leaves item 2 in the making when the pool goes. Item 2
        // still completes, is destroyed on arrival, and no third is started.
        Step();
        EXPECT_EQ(pool.Get().Result(), 1);
    }
    Step(kFrame, 5);
    EXPECT_EQ(made, 2);
    EXPECT_THAT(destroyed, ElementsAre(2));
}

TEST_F(ObjectPoolTest, ThreadsLoseNoItem) {
    ObjectPool<int> pool(make, destroy);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 1000; ++round) pool.Return(pool.Get());
        });
    }
    threads.clear();
    // Each thread returns what it took, so in the end the idle items are exactly those ever made.
    EXPECT_EQ(pool.Count(), made);
}

}  // namespace
