/*
 * Follows a Counter, which notes what its build step saw, through an entity that owns it and
 * through the pool that recycles and revives it.
 */
#include "net/entity/entity.h"

#include "net/network_helper.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace NetMessage;

using EntityTest = EngineTest;

struct Counter : Component, IBuild<int> {
    int start = 0;
    bool builtWithOwner = false;

    void OnBuild(int value) override {
        start = value;
        // Shows whether the owner is already attached when the build step runs.
        builtWithOwner = Entity() != nullptr;
    }
};

TEST_F(EntityTest, HoldsOneBuiltComponentOfEachType) {
    auto entity = ComponentFactory::Create<Entity>(true);
    const auto counter = entity->AddComponent<Counter>(7);
    counter->Build(1.5f);  // no such build step
    EXPECT_EQ(counter->start, 7);
    EXPECT_TRUE(counter->builtWithOwner);
    EXPECT_TRUE(counter->IsFromPool());

    EXPECT_THAT([&] { entity->AddComponent<Counter>(); }, ThrowsWith("exist, component: Counter"));
    EXPECT_EQ(entity->GetComponent<Counter>(), counter);

    entity->Dispose();
    // The test's pointer keeps the counter alive past its entity, whose end must leave the owner
    // null and not dangling.
    EXPECT_FALSE(counter->IsDisposed());
    entity.reset();
    EXPECT_EQ(counter->Owner(), nullptr);
}

TEST_F(EntityTest, ThePoolRevivesComponentsAndDisposesThemWhenCleared) {
    ObjectPool& pool = NetworkHelper::ObjectPool();
    const auto counter = pool.Fetch<Counter>();
    const std::int64_t firstId = counter->InstanceId;
    counter->Dispose();
    pool.Recycle(counter);
    EXPECT_EQ(counter->GetOwner<ComponentQueue>()->TypeName, "Counter");
    EXPECT_EQ(pool.Fetch<Counter>(), counter);
    // A revived component gets a larger id, so one noted before it was recycled no longer matches.
    EXPECT_GT(counter->InstanceId, firstId);

    pool.Recycle(counter);
    pool.Clear();
    EXPECT_TRUE(counter->IsDisposed());
    EXPECT_FALSE(counter->IsFromPool());
    // `counter` still holds the old object, so its address cannot be reused and the comparison is
    // reliable.
    EXPECT_NE(pool.Fetch<Counter>(), counter);
}

}  // namespace
}  // namespace Testing
