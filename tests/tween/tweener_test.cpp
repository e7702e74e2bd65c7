/*
 * Checks tweeners through a log of what they report: record appends values and done appends kDone,
 * so one list shows both and their order. ExpectValues compares the list and empties it. Open
 * plays a first frame at once with the current frame's time, which is why many tests call Step
 * before it: after Step(.5) a one-second tweener starts at .5, without a Step at 0. A tweener that
 * has finished or been ended is destroyed, and its Ref turns false.
 */
#include "support/allocations.h"
#include "support/engine_test.h"
#include "tween/register_types.h"
#include "tween/tween_manager.h"

namespace {

using namespace Engine;
using namespace Quenmar;
using enum EN_TweenerPlayMode;
using Type = EN_TransformTweenerType;
using Testing::IsNear;

// What the log of values shows where the finish callback ran, and for a frame without a value.
constexpr float kDone = -1;
constexpr float kIdle = -2;

class Tweens : public Testing::EngineTest {
protected:
    // Returned unopened, so that the caller can set the rest before calling Open.
    Ref<ValueTweener> Make(float duration) {
        const auto tweener = tweens.CreateValueTweener(target, duration, record);
        tweener->SetOverCallBack(done);
        return tweener;
    }

    void ExpectValues(const std::vector<float>& expected) {
        EXPECT_THAT(std::exchange(values, {}),
                    testing::Pointwise(testing::FloatNear(1e-5f), expected));
    }

    TweenManager& tweens = TweenManager::Instance();
    Ref<RectTransform> target = SceneObject::CreateRect("Target")->GetRectTransform();
    std::vector<float> values;
    Delegate<float> record = [this](float value) { values.push_back(value); };
    Delegate<> done = [this] { values.push_back(kDone); };
};

TEST_F(Tweens, RunFrameByFrame) {
    // Overshoot is cut and not carried over: in "loop", .8 + .4 gives 1 and the next round starts
    // at .4. Both limited modes run back and forth and count one way as one, so three means out,
    // back and out. Real time counts from Open, so its first value is 0.
    const struct {
        const char* name;
        double frame;
        EN_TweenerPlayMode mode;
        int limit;
        float delay, stay;
        bool realTime;
        std::vector<float> values;
    } cases[] = {
        {"once", .25, Once, 0, 0, 0, false, {.25, .5, .75, 1, kDone}},
        {"tenths", .1, Once, 0, 0, 0, false, {.1, .2, .3, .4, .5, .6, .7, .8, .9, 1, kDone}},
        {"real time", .5, Once, 0, 0, 0, true, {0, .5, 1, kDone}},
        {"delay", .5, Once, 0, 1, 0, false, {kIdle, .5, 1, kDone}},
        {"real delay", .5, Once, 0, 1, 0, true, {kIdle, kIdle, 0, .5, 1, kDone}},
        {"over-stay", .5, Once, 0, 0, 1.5, false, {.5, 1, kIdle, kDone}},
        {"loop", .4, Loop, 0, 0, 0, false, {.4, .8, 1, .4, .8, 1, .4}},
        {"ping-pong", .5, PingPong, 0, 0, 0, false, {.5, 1, .5, 0, .5, 1, .5}},
        {"three", .5, LimitNumberLoop, 3, 0, 0, false, {.5, 1, .5, 0, .5, 1, kDone}},
        {"two", .5, LimitNumberPingPong, 2, 0, 0, false, {.5, 1, .5, 0, kDone}},
        {"no limit", .5, LimitNumberLoop, 0, 0, 0, false, {.5, 1, kDone}},
        {"unknown mode", .5, EN_TweenerPlayMode{5}, 0, 0, 0, false, {.5, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetScale(c.realTime ? 0 : 1);
        Step(c.frame);
        const auto tweener = Make(1);
        tweener->SetTweenerPlayMode(c.mode).SetLimitNumber(c.limit).SetIgnoreTimeScale(c.realTime);
        tweener->SetStartDelayTime(c.delay).SetOverDelayTime(c.stay).Open();
        // Open may have logged a value already; an empty log means its frame was idle.
        if (values.empty()) values.push_back(kIdle);
        // Runs until the log is as long as expected. A tweener that stalls fills it with kIdle and
        // cannot hang the test.
        while (values.size() < c.values.size()) {
            const std::size_t before = values.size();
            Step(c.frame);
            if (values.size() == before) values.push_back(kIdle);
        }
        ExpectValues(c.values);
        EXPECT_EQ(!tweener, c.values.back() == kDone);
        // Looping cases are still running here and would log into the next case.
        tweens.KillValueTweener(target);
    }
}

TEST_F(Tweens, ValuesFollowTheirSpeedAndAcceleration) {
    // Start 10, speed 2, acceleration 4: after .5 s the value is 10 + 1 + .5 = 11.5, after 1 s it
    // is 10 + 2 + 2 = 14.
    tweens.CreateValueTweener(target, 10, 2, 4, 1, record)->Open();
    Step(.5, 2);
    ExpectValues({10, 11.5, 14});

    // From 8 to 4 in one second. The current frame is .5 long, so Open reports 6 at once and 8
    // never shows.
    tweens.CreateValueTweener(target, 8, 4, 1, record)->Open();
    Step(.5, 2);
    ExpectValues({6, 4});
}

TEST_F(Tweens, BadRequestsMakeNothing) {
    EXPECT_FALSE(tweens.CreateValueTweener(nullptr, 1, record));
    EXPECT_FALSE(tweens.CreateValueTweener(target, 0, record));
    EXPECT_FALSE(tweens.CreateValueTweener(target, 3, 3, 1, record));
    EXPECT_FALSE(tweens.ChangeScale(target, {}, {1, 1, 1}, -1));
    tweens.ChangeTransform(Type::Scale, target, {}, 0);
    // A refused request must leave no component behind on the target.
    EXPECT_FALSE(target->GetComponent<BaseTweener>());

    Spawn<ValueTweener>()->Open();
    log.ExpectError("");
}

TEST_F(Tweens, AnInactiveObjectEndsOneAndNeverStartsOne) {
    const auto playing = Make(1);
    playing->Open();
    target->Owner().SetActive(false);
    const auto late = Make(1);
    late->Open();
    target->Owner().SetActive(true);
    Step(1, 2);
    // The 0 comes from opening the first one. Neither reports anything once the object is active
    // again, and only the one that was running is destroyed.
    ExpectValues({0});
    EXPECT_FALSE(playing);
    EXPECT_TRUE(late);
}

TEST_F(Tweens, OneEndedFromOutsideOrFromItsLastValueDoesNothingMore) {
    const std::function<void(ValueTweener&)> endings[] = {
        [](ValueTweener& tweener) { tweener.Kill(); },
        [](ValueTweener& tweener) { tweener.Kill(), tweener.Open(); },
        [](ValueTweener& tweener) { tweener.SetEnabled(false); },
        [](ValueTweener& tweener) { DestroyImmediate(tweener); },
        [](ValueTweener& tweener) { DestroyImmediate(tweener.Owner()); },
    };
    Step(.5);
    for (const auto& end : endings) {
        for (const bool fromInside : {false, true}) {
            // One of the endings destroys the object, so each round gets a new one.
            target = SceneObject::CreateRect("Target")->GetRectTransform();
            const auto tweener = Make(1);
            tweener->Open();
            if (fromInside) {
                // Replaces record, so the value 1 that triggers the ending is not logged. The
                // finish due in that same frame must not come either.
                tweener->OnValueChange = [&](float) { end(*tweener); };
            } else {
                end(*tweener);
            }
            Step(.5, 2);
            ExpectValues({.5});
            EXPECT_FALSE(tweener);
        }
    }
}

TEST_F(Tweens, OneStartedOverFromItsOwnCallbacksPlaysAgain) {
    Step(.5);
    auto tweener = Make(1);
    tweener->SetOverCallBack([&] { tweener->SetOverCallBack(done).Open(); }).Open();
    Step(.5, 3);
    ExpectValues({.5, 1, .5, 1, kDone});

    tweener = Make(1);
    tweener->Open();
    // The value 1 lands here unlogged. Putting record back and reopening gives the second .5, and
    // the interrupted run must not finish as well, so one kDone is expected.
    tweener->OnValueChange = [&](float) {
        tweener->OnValueChange = record;
        tweener->Open();
    };
    Step(.5, 3);
    ExpectValues({.5, .5, 1, kDone});
    EXPECT_FALSE(tweener);
}

TEST_F(Tweens, AFinishCallbackMayThrowOrDestroyTheObject) {
    const auto tweener = Make(1);
    tweener->SetOverCallBack([] { throw Error("careless"); }).Open();
    Step(1);
    log.ExpectError("careless");
    EXPECT_FALSE(tweener);

    // The current frame is one second long, so Open plays half of the two seconds and the next
    // Step finishes.
    Make(2)->SetOverCallBack([&] { DestroyImmediate(target->Owner()); }).Open();
    Step(1);
    EXPECT_FALSE(target);
}

TEST_F(Tweens, ATransformTweenReplacesThoseOfItsTypeFromTheirStart) {
    Step(.25);
    tweens.ChangeTransform(Type::Scale, target, {5, 5, 5}, 1);
    // Has moved the target to x = 4 when the next call replaces it. The target first goes back to
    // 0, since a start from 4 would leave x at 2 below. The callback of the replaced tween is not
    // called.
    tweens.ChangeTransform(Type::LocalPosition, target, {8, 0, 0}, .5, 0, 0, done);
    tweens.ChangeTransform(Type::LocalPosition, target, {0, 8, 0}, 1);
    Step(.25);
    EXPECT_THAT(target->LocalPosition(), IsNear(Vector3(0, 4, 0)));
    EXPECT_THAT(target->LocalScale(), IsNear(Vector3(3)));
    ExpectValues({});

    // One that is already killed puts nothing back.
    tweens.ChangeTransform(Type::LocalPosition, Once, target, {4, 4, 0}, 1, {}, 1, 1, 0, false,
                           true, false);
    // Starts from y = 4, so a quarter gives 4 + 4 * .25 = 5. A return to the first tween's start
    // at 0 would give 2.
    tweens.ChangeTransform(Type::LocalPosition, target, {0, 8, 0}, 1);
    EXPECT_THAT(target->LocalPosition(), IsNear(Vector3(0, 5, 0)));
}

TEST_F(Tweens, WorldTweensSeePastTheParentAndTurnTheLongWay) {
    const auto child = SceneObject::Create("Child", target)->GetComponent<Transform>();
    target->SetLocalPosition({10, 0, 0});
    target->SetLocalEulerAngles({0, 0, 350});
    tweens.ChangeTransform(Type::Position, child, {20, 0, 0}, 1);
    tweens.ChangeTransform(Type::Rotation, child, {0, 0, 10}, 1);
    Step(.25);
    EXPECT_THAT(child->Position(), IsNear(Vector3(12.5, 0, 0)));
    // Angles are blended as plain numbers: 350 + (10 - 350) * .25 = 265, not the short way through
    // zero.
    EXPECT_THAT(child->EulerAngles(), IsNear(Vector3(0, 0, 265)));
}

TEST_F(Tweens, ScaleAndRectTweensKeepTheirDelays) {
    Step(.5);
    tweens.ChangeScale(target, Vector3(2), Vector3(4), 1, 1, 1)->SetOverCallBack(done).Open();
    // Half of the one-second delay has passed, and the start value 2 is not applied before it
    // ends.
    EXPECT_EQ(target->LocalScale(), Vector3(1));
    Step(.5, 2);
    EXPECT_EQ(target->LocalScale(), Vector3(4));

    // It kills the scale tween, which is in its over-stay.
    tweens.ChangeRectTransformPos(target, {10, 0}, {20, 40}, 1, 1, done);
    Step(.5);
    EXPECT_EQ(target->AnchoredPosition(), Vector2(15, 20));
    Step(.5, 2);
    // Comes from the rect tween; the scale tween, had it lived on, would have added a second one.
    ExpectValues({kDone});
}

TEST_F(Tweens, ATemplateSetsOneUpAndItRunsWithoutAllocating) {
    RegisterTweenTypes();
    const auto tweener = Build(R"({"name": "Pulse", "components": [{"type": "Quenmar::ValueTweener",
        "value_speed": 2, "value_time": 1, "play_mode": "PingPong"}]})")
                             ->GetComponent<ValueTweener>();
    float value = 0;
    tweener->OnValueChange = [&](float now) { value = now; };
    tweener->Open();
    tweens.ChangeTransform(Type::Position, target, {1, 1, 1}, 100);
    Step(.25, 2);
    EXPECT_EQ(Testing::AllocationsDuring([] { Step(.25, 5); }), 0u);
    // After 1.75 s: up to 2 in the first second, then down at 2 a second for .75 s.
    EXPECT_EQ(value, .5);
}

}  // namespace
