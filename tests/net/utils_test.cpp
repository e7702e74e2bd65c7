/*
 * Checks the id generator and the two-way map, with no network involved. The generator's app id
 * and counters are static and carry over between calls, so the order of the `IdAt` calls decides
 * the ids.
 */
#include <map>
#include <set>

#include "net/utils/double_map.h"
#include "net/utils/id_generater.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Utils;

using NetUtilsTest = EngineTest;

std::int64_t IdAt(std::int64_t second) {
    return IdGenerater::GenerateId(IdGenerater::Clock::time_point(std::chrono::seconds(second)));
}

constexpr std::int64_t kLater = 2'100'000'000;  // sets an id's sign bit

TEST_F(NetUtilsTest, IdsPackTheirFields) {
    EXPECT_THROW(IdGenerater::SetAppId(1 << 18), Engine::ArgumentError);
    IdGenerater::SetAppId(9);
    IdAt(kLater - 1);
    IdAt(kLater);
    const std::int64_t id = IdAt(kLater);
    // The time keeps its low 30 bits, 2,100,000,000 - 2^30 = 1,026,258,176, above 16 bits of value
    // and 18 of app id. The value is 2 because this is the second id in that second.
    EXPECT_EQ(static_cast<std::uint64_t>(id), 1'026'258'176ull << 34 | 2 << 18 | 9);
    EXPECT_EQ(IdStruct(id).ToString(), "appID: 9, time: 1026258176, value: 2");
    EXPECT_EQ(InstanceIdStruct(IdGenerater::GenerateInstanceId()).ToString(), "appId: 9, value: 1");

    for (int count = 2; count < 65'535; ++count) IdAt(kLater);
    log.ExpectError("id is not enough! value: 65535");
    IdAt(1ll << 31);
    log.ExpectError("time > int.MaxValue value: 2147483648");
}

TEST_F(NetUtilsTest, IdsDoNotRepeatWhenTheClockStepsBack) {
    std::set<std::int64_t> ids{IdAt(kLater - 1), IdAt(kLater)};
    // One second has only 65,535 values, so 70,000 ids must spill into other times without meeting
    // the ids of the later seconds.
    for (int count = 0; count < 70'000; ++count) ids.insert(IdAt(kLater - 1));
    ids.insert({IdAt(kLater), IdAt(kLater + 1), IdAt(kLater + 2)});
    EXPECT_EQ(ids.size(), 70'005u);
}

TEST_F(NetUtilsTest, DoubleMapKeepsBothSidesInStep) {
    // The map is read in key order, so 2 claims "b" and 3 is refused.
    DoubleMap<int, std::string> map(std::map<int, std::string>{{0, "a"}, {2, "b"}, {3, "b"}});
    log.ExpectError("Duplicate key: 3, value: b");
    EXPECT_TRUE(map.Contains(0, "b"));
    map.RemoveByValue("a");
    EXPECT_EQ(map.Keys(), std::vector{2});
    // Removing the current key must not upset the walk.
    map.ForEach([&](int key, auto&) { map.RemoveByKey(key); });
    EXPECT_THAT(map.Values(), testing::IsEmpty());

    DoubleMap<int, std::shared_ptr<int>> pointers;
    pointers.Add(1, nullptr);
    log.ExpectError("Duplicate key: 1, value: ");
    EXPECT_EQ(pointers.Count(), 0);
}

}  // namespace
}  // namespace Testing
