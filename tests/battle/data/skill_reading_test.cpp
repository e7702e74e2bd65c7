#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/data/actor_ani_event.h"
#include "battle/data/camera_effect_event.h"
#include "battle/data/follow_node_event.h"
#include "battle/data/moment_event.h"
#include "battle/data/skill_data.h"
#include "support/captured_log.h"

namespace {

using namespace Quenmar::BattleSkill;

class SkillReading : public testing::Test {
protected:
    // The movement data of a skill whose "movementData" is this text.
    std::unique_ptr<SkillData> Read(std::string_view movementData) {
        return SkillData::Deserialize(
            "skill.json", fmt::format(R"({{"id": 3, "movementData": {}}})", movementData));
    }

    Testing::CapturedLog log;
};

TEST_F(SkillReading, AnEmptyObjectIsASkillWithoutAShow) {
    const auto skill = SkillData::Deserialize("skill.json", "{}");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->id, 0);
    EXPECT_EQ(skill->name, "");
    EXPECT_EQ(skill->zwSolution, 1);
    EXPECT_EQ(skill->targetNum, 1);
    EXPECT_EQ(skill->actorId, 1);
    EXPECT_EQ(skill->movementData, nullptr);
}

TEST_F(SkillReading, AnEmptyShowHasItsDefaultsAndNoEvents) {
    const auto skill = Read("{}");
    const SkillMovementData& data = *skill->movementData;
    EXPECT_EQ(data.atk_type, 1);
    EXPECT_EQ(data.skillUsefulCamp_type, 1);
    EXPECT_EQ(data.skillTargetChoice_type, 1);
    EXPECT_EQ(data.totalTime, 0);
    EXPECT_TRUE(data.events.empty());
}

TEST_F(SkillReading, EventsTakeTheClassOfTheirCode) {
    const auto skill = Read(R"({"events": [{"type": 102, "startTime": 1.5}, {"type": 7}, 5]})");
    const EventList& events = skill->movementData->events;
    ASSERT_EQ(events.size(), 3u);

    const auto* follow = dynamic_cast<const FollowNodeEvent*>(events[0].get());
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->type, 102);
    EXPECT_EQ(follow->startTime, 1.5f);
    EXPECT_EQ(follow->nodeType, 1);

    for (const auto& [index, code] : {std::pair{1, 7}, {2, 0}}) {
        const auto* actor = dynamic_cast<const ActorAniEvent*>(events[index].get());
        ASSERT_TRUE(actor) << index;
        EXPECT_EQ(actor->type, code);
        EXPECT_TRUE(actor->playOverIdle);
        EXPECT_EQ(actor->limitLine, 2);
    }
}
}  // namespace
