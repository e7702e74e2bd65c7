/*
 * Plays ActorAniEvent on the stage's two figures and checks where they stand, which clip they show
 * and how fast it runs. An event is read from JSON, and Execute picks the figure by actorType,
 * moves it by moveTargetType over moveTime, plays clipName and afterwards returns the figure to
 * idle. Play hands over the stage's own objects, while the test of missing pieces calls Execute
 * itself and leaves some out. A check right after Play sees what happened within Execute; a Step
 * lets time pass first.
 */
#include "battle/data/actor_ani_event.h"
#include "stage_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Quenmar::BattleSkill::ActorAniEvent;

class FigurePlayback : public StageTest {
protected:
    // Plays the event with the stage's figures, which started at atkStart and defStart.
    void Play(const std::shared_ptr<ActorAniEvent>& event, bool reversed = false,
              Delegate<> cb = {}) {
        StartExactly();
        event->Execute(&attacker->Owner(), attacker, atkStart, &defender->Owner(), defender,
                       defStart, centre->GetTransform(), reversed, std::move(cb));
    }

    // The starts differ from where the figures stand, so that move 4, back to the start, can be
    // told from move 3, which stays put.
    Vector2 atkStart{-2.5f, -1};
    Vector2 defStart{2.5f, 1};
};

TEST_F(FigurePlayback, AFigureGoesToThePlaceThatItsMoveNames) {
    // The attacker stands at (-2, -0.5), the defender at (2, 0.3) and the centre at (0, -0.5).
    const struct {
        int actorType;
        int moveTargetType;
        bool reversed;
        // Where the figure ends. Move 1 stops .565 before the defender, 2 - .565 = 1.435, and in a
        // reversed show behind it, 2 + .565 = 2.565. Moves 5, 7 and 8 are mirrored about the
        // centre's x of 0 instead.
        Vector2 place;
        // Further fields of the event. For the offset, 200 panel units make 1, so 40 and -20 take
        // the figure from (0, -.5) to (.2, -.6); posFromX has no say in where it ends.
        const char* more = "";
    } cases[] = {
        {1, 1, false, {1.435f, .3f}},
        {1, 1, true, {2.565f, .3f}},
        {1, 9, false, {1.435f, .3f}},
        {1, 2, false, {0, -.5f}},
        {1, 3, false, {-2, -.5f}},
        {1, 4, false, {-2.5f, -1}},
        {1, 5, false, {.285f, .3f}},
        {1, 5, true, {-.285f, .3f}},
        {1, 6, false, {.285f, -1.58f}, R"(, "limitLine": 4)"},
        {1, 7, false, {-1.54f, -.5f}},
        {1, 7, true, {1.54f, -.5f}},
        {1, 8, false, {-.285f, -.5f}},
        {1, 8, true, {.285f, -.5f}},
        {1, 10, true, {2.565f, -.5f}},
        {2, 2, false, {0, -.5f}},
        {2, 4, false, {2.5f, 1}},
        // The offset is added in panel units, along its own line.
        {1, 2, false, {.2f, -.6f}, R"(, "posFromX": 90, "posToX": 40, "posToY": -20)"},
        {1, 0, false, {-2, -.5f}},
        {1, 11, false, {-2, -.5f}},
    };
    for (const auto& [actorType, moveTargetType, reversed, place, more] : cases) {
        SCOPED_TRACE(
            fmt::format("actor {} move {} reversed {}", actorType, moveTargetType, reversed));
        const Ref<SkeletonGraphic> figure = actorType == 1 ? attacker : defender;
        // Put back after the case, so that the next one starts from the places named above.
        const Vector3 before = figure->GetTransform().LocalPosition();
        // The depth of 3 has to survive the move, which changes x and y only.
        figure->GetTransform().SetPosition({PlaceOf(figure), 3});

        // No moveTime is given and no Step follows, so the figure has to arrive within Execute.
        Play(Read<ActorAniEvent>(
                 fmt::format(R"({{"type": 11, "actorType": {}, "moveTargetType": {}{}}})",
                             actorType, moveTargetType, more)),
             reversed);
        EXPECT_THAT(PlaceOf(figure), IsNear(place, 1e-5f));
        EXPECT_FLOAT_EQ(figure->GetTransform().Position().z, 3);
        figure->GetTransform().SetLocalPosition(before);
    }
}

TEST_F(FigurePlayback, AMoveTakesItsTimeAlongACurvePerAxis) {
    // At half time the x curve has arrived; y follows the default straight line.
    const auto event = Read<ActorAniEvent>(R"({"type": 11, "moveTargetType": 1, "moveTime": 0.5,
        "curePosX": {"keyframes": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1},
                                   {"time": 1, "value": 1}]}})");
    Play(event);
    EXPECT_THAT(PlaceOf(attacker), IsNear(Vector2(-2, -.5f)));
    // Half of the .5 s has gone: the x curve is already at 1, hence the final 1.435, while y is
    // halfway from -.5 to .3, at -.1.
    Step(.25);
    EXPECT_THAT(PlaceOf(attacker), IsNear(Vector2(1.435f, -.1f)));
    Step(.25);
    EXPECT_THAT(PlaceOf(attacker), IsNear(Vector2(1.435f, .3f)));

    // Far too short to tween, and just long enough.
    for (const auto& [seconds, arrived] : {std::pair{"0.0000001", true}, {"0.01", false}}) {
        // The first round leaves the figure at the centre, where the second could not show that it
        // has yet to arrive.
        attacker->GetTransform().SetLocalPosition({});
        Play(Read<ActorAniEvent>(
            fmt::format(R"({{"type": 11, "moveTargetType": 2, "moveTime": {}}})", seconds)));
        EXPECT_EQ(PlaceOf(attacker) == PlaceOf(centre), arrived) << seconds;
        Step(.02);
        EXPECT_THAT(PlaceOf(attacker), IsNear(PlaceOf(centre)));
    }
}

TEST_F(FigurePlayback, AStretchedClipRunsFastUntilItsTimeAndIdleFollows) {
    Play(Read<ActorAniEvent>(
        R"({"type": 11, "clipName": "hit", "isPlayByTime": true, "playTime": 0.5})"));
    EXPECT_EQ(attacker->CurrentAnimation(0)->name, "hit");
    // The scale fits the clip's length divided by playTime: 2 here, and 0 for blink further down,
    // which has no length.
    EXPECT_FLOAT_EQ(attacker->timeScale, 2);
    Step(.25);
    EXPECT_FLOAT_EQ(attacker->timeScale, 2);
    EXPECT_EQ(attacker->CurrentAnimation(0)->name, "hit");
    Step(.26);
    EXPECT_FLOAT_EQ(attacker->timeScale, 1);
    EXPECT_EQ(attacker->CurrentAnimation(0)->name, "idle");

    // A clip of no length is over at once, stretched or not.
    Play(Read<ActorAniEvent>(R"({"type": 11, "clipName": "blink"})"));
    EXPECT_EQ(attacker->CurrentAnimation(0)->name, "blink");
    EXPECT_FLOAT_EQ(attacker->timeScale, 1);
    Play(Read<ActorAniEvent>(
        R"({"type": 11, "clipName": "blink", "isPlayByTime": true, "playTime": 0.5})"));
    // At scale 0 the clip's own clock stands still, yet the speed returns once playTime is over,
    // and the Step after that brings idle.
    EXPECT_FLOAT_EQ(attacker->timeScale, 0);
    Step(.51);
    EXPECT_FLOAT_EQ(attacker->timeScale, 1);
    Step();
    EXPECT_EQ(attacker->CurrentAnimation(0)->name, "idle");
}

TEST_F(FigurePlayback, AFigureWithoutAClipIdlesOnceItHasMoved) {
    const auto busy = [&] {
        // A looping clip at half speed makes both the return to idle and the return to normal
        // speed visible.
        defender->SetAnimation(0, "hit", true);
        defender->timeScale = .5f;
    };
    const char* const unplayed[] = {
        R"("clipName": "")",
        R"("clipName": "dance")",
        R"("clipName": "hit", "isPlayByTime": true, "playTime": 0)",
    };
    for (const char* clip : unplayed) {
        SCOPED_TRACE(clip);
        busy();
        Play(Read<ActorAniEvent>(fmt::format(
            R"({{"type": 11, "actorType": 2, "moveTargetType": 3, "moveTime": 0.3, {}}})", clip)));
        // Type 3 leads to where the figure already stands, but the move still takes its .3 s: the
        // old clip runs at .2 s and idle has taken over at .31 s.
        Step(.2);
        EXPECT_EQ(defender->CurrentAnimation(0)->name, "hit");
        Step(.11);
        EXPECT_EQ(defender->CurrentAnimation(0)->name, "idle");
        EXPECT_FLOAT_EQ(defender->timeScale, 1);
    }

    // Without a move there is no idle either, and without playOverIdle neither.
    for (const char* event : {R"({"type": 11, "actorType": 2})",
                              R"({"type": 11, "actorType": 2, "moveTargetType": 3,
                                  "playOverIdle": false})"}) {
        busy();
        Play(Read<ActorAniEvent>(event));
        Step(.1);
        EXPECT_EQ(defender->CurrentAnimation(0)->name, "hit") << event;
        EXPECT_FLOAT_EQ(defender->timeScale, .5f);
    }
}

TEST_F(FigurePlayback, MissingPiecesAreSkipped) {
    int calls = 0;
    const auto count = [&] { ++calls; };

    // No moving figure: nothing at all.
    const auto toTarget = Read<ActorAniEvent>(R"({"type": 11, "clipName": "hit",
        "moveTargetType": 1, "moveTime": 0.2})");
    // The event moves the attacker, so without that figure not even the callback is called.
    toTarget->Execute({}, {}, atkStart, &defender->Owner(), defender, defStart,
                      centre->GetTransform(), false, count);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(defender->CurrentAnimation(0)->name, "idle");

    // No other figure, no centre, no graphic: the clip or the move is left out.
    toTarget->Execute(&attacker->Owner(), attacker, atkStart, {}, {}, defStart,
                      centre->GetTransform(), false, count);
    EXPECT_EQ(attacker->CurrentAnimation(0)->name, "hit");
    Read<ActorAniEvent>(R"({"type": 11, "moveTargetType": 2})")
        ->Execute(&attacker->Owner(), {}, atkStart, {}, {}, defStart, {}, false, count);
    Step(.3);
    // Both incomplete plays on the attacker reach the callback, in contrast to the one without a
    // figure.
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(PlaceOf(attacker), IsNear(Vector2(-2, -.5f)));
}

TEST_F(FigurePlayback, AMoveEndsWithItsFigureAndOutlivesItsEvent) {
    auto event = Read<ActorAniEvent>(R"({"type": 11, "clipName": "hit", "moveTargetType": 2,
        "moveTime": 0.4})");
    Play(event);
    // The running move must not depend on the event: with .2 of .4 s gone it is halfway, at x -1.
    event.reset();
    Step(.2);
    EXPECT_THAT(PlaceOf(attacker), IsNear(Vector2(-1, -.5f)));
    Step(.2);
    EXPECT_THAT(PlaceOf(attacker), IsNear(PlaceOf(centre)));

    Play(Read<ActorAniEvent>(R"({"type": 11, "actorType": 2, "clipName": "hit",
        "moveTargetType": 2, "moveTime": 0.4})"));
    Step(.2);
    // Half of the move is left, so the next Step passes the time at which it would have arrived.
    Destroy(&defender->Owner());
    Step(.3);
    EXPECT_FALSE(defender);
}

}  // namespace
}  // namespace Testing
