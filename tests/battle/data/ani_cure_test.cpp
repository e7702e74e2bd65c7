/*
 * Checks the conversion between a stored keyframe list and the engine's curve in both directions.
 * GetCure turns a pointer to a list into a curve and falls back to a straight ramp from 0 to 1
 * when the list is null or too short. New builds the stored form from a curve again, so a round
 * trip must end in an equal list.
 */
#include "battle/data/ani_cure.h"

#include <gmock/gmock.h>

namespace {

using namespace Quenmar::BattleSkill;

TEST(AniCure, FewerThanTwoKeysPlayLinearly) {
    BAEvent_AniCure one;
    // This key must leave no trace: the ramp evaluates to 0.5 at time 0.5, not to 3.
    one.keyframes.push_back({.time = 0.5f, .value = 3});
    for (const BAEvent_AniCure* cure : {static_cast<const BAEvent_AniCure*>(nullptr),
                                        static_cast<const BAEvent_AniCure*>(&one)}) {
        const Engine::Curve curve = BAEvent_AniCure::GetCure(cure);
        ASSERT_EQ(curve.Keys().size(), 2u);
        const Engine::Keyframe& first = curve.Keys()[0];
        const Engine::Keyframe& last = curve.Keys()[1];
        EXPECT_EQ(std::tuple(first.time, first.value, first.inTangent, first.outTangent),
                  std::tuple(0.f, 0.f, -1.f, 1.f));
        EXPECT_EQ(std::tuple(last.time, last.value, last.inTangent, last.outTangent),
                  std::tuple(1.f, 1.f, 1.f, -1.f));
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    }
}

TEST(AniCure, ConvertsKeyForKeyBothWays) {
    BAEvent_AniCure cure;
    cure.keyframes = {{.inTangent = 0.5f, .outTangent = 1.5f, .time = 0, .value = 0},
                      {.inTangent = 2, .outTangent = 3, .time = 1, .value = 2, .tangentMode = 4}};
    const Engine::Curve curve = BAEvent_AniCure::GetCure(&cure);
    ASSERT_EQ(curve.Keys().size(), 2u);
    const Engine::Keyframe& last = curve.Keys()[1];
    EXPECT_EQ(std::tuple(last.time, last.value, last.inTangent, last.outTangent, last.tangentMode),
              std::tuple(1.f, 2.f, 2.f, 3.f, 4));
    // At the time of the last key the curve yields that key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);

    const auto back = BAEvent_AniCure::New(curve);
    EXPECT_TRUE(BAEvent_AniCure::IsSame(back.get(), &cure));
}

}  // namespace
