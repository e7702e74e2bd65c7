/*
 * Tests the tween components in a running scene: timed showing and hiding, motions, followers,
 * paths, a far background and animator callbacks. A test builds its object from JSON with Make,
 * advances the engine with Step or Watch, and compares what shows, where things are or which
 * values are set. Errors that a component logs on the way count too, because the base fixture
 * fails on those that were not expected.
 */
#include "engine/media/drawing/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"
#include "tween/helpers/animation_player.h"
#include "tween/helpers/progress_bar_tween.h"
#include "tween/helpers/state_callbacks.h"
#include "tween/motion/far_back_group_move_helper.h"
#include "tween/motion/follow_path.h"
#include "tween/motion/followers.h"
#include "tween/register_types.h"
#include "tween/timed/g_delay.h"
#include "tween/timed/plot_time_loop.h"

namespace {

using namespace Engine;
using Testing::IsNear;

class Behaviours : public Testing::EngineTest {
protected:
    // The base constructor has started the engine by now. The types must be registered before Make
    // asks for them by name.
    Behaviours() { Quenmar::RegisterTweenTypes(); }

    // An object with these components, and the children A and B, each with a sprite renderer.
    void Make(std::string_view components) {
        // fmt turns doubled braces into single ones, so the lone {} is the only place filled in.
        // It takes one component or several joined by commas.
        root =
            Build(fmt::format(R"({{"name": "Root", "rect": {{}}, "components": [{}], "children": [
            {{"name": "A", "components": [{{"type": "SpriteRenderer"}}]}},
            {{"name": "B", "components": [{{"type": "SpriteRenderer"}}]}}]}})",
                              components));
    }

    SceneObject& Child(const char* name) const { return root->GetTransform().Find(name)->Owner(); }
    Vector3 Place() const { return root->GetTransform().Position(); }
    // Needs a GComp on `root`.
    void SetSpeed(float speed) const { root->GetComponent<GComp>()->ChangeGameTimeScale(speed); }
    // Goes off and on with no frame between, so a component sees itself disabled and enabled again
    // at the same time on the clock.
    void Reactivate() const {
        root->SetActive(false);
        root->SetActive(true);
    }

    // What shows after each frame of 0.1 s: 'x' if the object is gone, '.' if it is hidden, else a
    // digit that counts 1 for A and 2 for B.
    std::string Watch(int frames) const {
        const auto shows = [&](const char* name) {
            // False for a disabled renderer as well as for an inactive object, so the same digits
            // serve components that switch either.
            return Child(name).GetComponent<Renderer>()->IsActiveAndEnabled();
        };
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step(.1);
            // `root` is tested first because Child reaches through it. The frame has already run,
            // so the first character shows the state after 0.1 s.
            seen += !root ? 'x' : !root->ActiveSelf() ? '.' : "0123"[shows("A") + 2 * shows("B")];
        }
        return seen;
    }

    // Set by Make. It tests false once its object is destroyed, which Watch reports as 'x'.
    Ref<SceneObject> root;
};

TEST_F(Behaviours, TimedOnesActInTheirFrameAndStartOverWhereTheyShould) {
    // Each case gives a component, what shows in its first five frames, and what shows in five
    // more after Reactivate. In the first case A appears on frame 2 (0.2 s) and B on frame 4 (0.4
    // s), and both start over. GDestroy does not start over: 0.5 s have passed before Reactivate,
    // so its 0.7 s end on the second frame after it. GDelay waits only once, while GDelayActive
    // waits again.
    const std::array<const char*, 3> cases[] = {
        {R"({"type": "GActiveObjs", "infos": [{"obj": "B", "time": 0.4}, {}, {"obj": "A", "time": 0.2}]})",
         "01133", "01133"},
        {R"({"type": "GActiveComs", "infos": [{"com": "A#SpriteRenderer", "time": 0.3}, {}]})",
         "22333", "22333"},
        {R"({"type": "GDisActiveComs", "infos": [{"com": "B#SpriteRenderer", "time": 0.3}]})",
         "33111", "11111"},
        {R"({"type": "GHide", "time": 0.3})", "33...", "33..."},
        {R"({"type": "GDestroy", "lifetime": 0.7})", "33333", "3xxxx"},
        {R"({"type": "GDelay", "delayTime": 0.3})", "...33", "33333"},
        {R"({"type": "GDelayActive", "delayTime": 0.3})", "..333", "..333"},
        {R"({"type": "GDelayActive", "delayTime": 0})", "33333", "33333"},
    };
    // Times must count from when the component starts, not from zero. This far along, a float
    // resolves only about 0.008 s, so a clock kept in one would drift off the expected frames.
    Step(100'000);
    for (const auto& [component, first, again] : cases) {
        Make(component);
        EXPECT_EQ(Watch(5), first) << component;
        Reactivate();
        EXPECT_EQ(Watch(5), again) << component;
    }
}

// A is shown by hand for one frame and then hidden again, all before its time. When that time
// passes in the last Step, the schedule must leave A hidden, and the destroyed B must not cause an
// error.
TEST_F(Behaviours, AScheduleSkipsWhatWasDestroyedOrShownMeanwhile) {
    Make(R"({"type": "GActiveObjs", "infos": [{"obj": "A", "time": 1}, {"obj": "B", "time": 1}]})");
    Destroy(Child("B"));
    Child("A").SetActive(true);
    Step();
    Child("A").SetActive(false);
    Step(1);
    EXPECT_FALSE(Child("A").ActiveSelf());
}

TEST_F(Behaviours, TheirOwnClockPausesAndMayIgnoreTheTimeScale) {
    // Stops the game's time, so only a component that ignores the scale can still count.
    Time::SetScale(0);
    Make(R"({"type": "GHide", "ignoreTimeScale": true})");
    Step(.4);
    SetSpeed(0);
    Step(50);
    SetSpeed(1);
    // The 0.4 s before the pause and 0.6 s after it make up the full second on the sixth frame.
    // The 50 s at speed 0 do not count.
    EXPECT_EQ(Watch(6), "33333.");
}

TEST_F(Behaviours, ADelayFollowsChangesOfSpeedAndIsRestartedByName) {
    Make(R"({"type": "GDelay"})");
    // Lets the delay begin, so that the next 0.4 s count in full.
    Step();
    Step(.4);
    SetSpeed(.5);
    // Of the delay of 1 s, 0.6 s are left. At half speed they take 1.2 s, so the object shows on
    // the twelfth frame.
    EXPECT_EQ(Watch(12), "...........3");

    // Start runs again by name and hides the object once more. The long pause that follows must
    // not use up the new delay.
    root->GetComponent<GDelay>()->Invoke("Start", 0);
    EXPECT_EQ(Watch(5), ".....");
    SetSpeed(0);
    Step(50);
    SetSpeed(1);
    EXPECT_EQ(Watch(6), ".....3");
}

TEST_F(Behaviours, AChangeOfSpeedAfterTheShowDoesNotSkipTheNextDelay) {
    Make(R"({"type": "GDelayActive", "delayTime": 0.2})");
    EXPECT_EQ(Watch(3), ".33");
    // The delay has already run out, so these changes have nothing to reschedule. After Reactivate
    // the object must still wait its 0.2 s, hidden on the first frame and shown on the second.
    SetSpeed(0);
    SetSpeed(1);
    Reactivate();
    EXPECT_EQ(Watch(3), ".33");
}

TEST_F(Behaviours, MotionsFollowTheGameClockAlone) {
    // The motions take their phase from the game clock. 4 s is a whole number of cycles for all
    // three, so they begin at zero.
    Step(4);
    // Tangents of 1 at both ends make the curve a straight line: after 0.5 s of 2 s it gives 0.25,
    // so x is 2 and the angle 20.
    const std::string linear =
        R"("duration": 2, "aniCurve": [{"outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}])";
    Make(R"({"type": "RotateSameTime", )" + linear + "}");
    const auto spinner = root;
    Make(R"({"type": "PositionSameTime", "to": [8, 0, 0], )" + linear + R"(},
            {"type": "RotateFromToSameTime", "to": [0, 0, 80], "isWorld": true, )" +
         linear + "}");
    // Position and angle go out for 2 s and back for 2 s, whereas the spin starts over every 2 s.
    // After 2.5 s, x is back at 6 while the spin is at 90 again.
    for (const auto& [x, spin] :
         {std::pair{2, 90}, {4, 180}, {6, 270}, {8, 0}, {6, 90}, {4, 180}, {2, 270}, {0, 0}}) {
        Step(.5);
        EXPECT_NEAR(Place().x, x, 1e-4);
        EXPECT_NEAR(root->GetTransform().EulerAngles().z, x * 10, 1e-3);
        // Compares directions, as one rotation can be written with different Euler angles.
        EXPECT_THAT(spinner->GetTransform().Rotation() * kForward,
                    IsNear(FromEuler({0, spin, 0}) * kForward));
    }
}

TEST_F(Behaviours, ThePlotTimerCountsSeconds) {
    Make(R"({"type": "PlotTimeLoop"})");
    const auto timer = root->GetComponent<PlotTimeLoop>();
    std::vector<double> times;
    timer->TargetCount = 3;
    timer->TimerHandle = [&] { times.push_back(Time::GameTime()); };
    // Runs a frame without moving the clock, so the timer starts at 0. It is destroyed at 7 s, and
    // the 7 s after that would show calls at 9 and 12 if it still ran.
    Step(0);
    Step(.5, 14);
    Destroy(timer);
    Step(.5, 14);
    EXPECT_THAT(times, testing::ElementsAre(3, 6));
}

TEST_F(Behaviours, TheProgressBarFillsByTheFrame) {
    Make(
        R"({"type": "Slider"}, {"type": "ProgressBarTween", "Speed": 0.25, "TargetFillAmount": 0.6})");
    // The speed counts per frame, not per second. The first frame still shows 0, and the step from
    // 0.5 stops at 0.6 instead of 0.75.
    for (const float value : {0.f, .25f, .5f, .6f, .6f}) {
        Step();
        EXPECT_EQ(root->GetComponent<Slider>()->Value(), value);
    }
}

TEST_F(Behaviours, FollowersTrackTheirTargetWhileItLives) {
    const auto target = SceneObject::Create("Target");
    Make(R"({"type": "UIFollow"}, {"type": "NodeLookAtCamera"})");
    root->GetTransform().SetPosition({0, 0, 7});
    root->GetComponent<UIFollow>()->StartFollow(target, {3, 0});
    root->GetComponent<NodeLookAtCamera>()->cameraTransform = target->GetTransform();
    target->GetTransform().SetPosition({1, 2, 3});
    Step();
    // The target is gone before the next frame, in which both components must keep their last
    // result without an error.
    DestroyImmediate(target);
    Step();
    // The target's (1, 2) plus the offset (3, 0) gives (4, 2), and z keeps its own 7. From there
    // the target lies at (-3, 0, -4), which has length 5, hence the direction (-0.6, 0, -0.8).
    EXPECT_THAT(Place(), IsNear(Vector3(4, 2, 7)));
    EXPECT_THAT(root->GetTransform().Rotation() * kForward, IsNear(Vector3(-.6, 0, -.8)));
}

TEST_F(Behaviours, APathIsFollowedRoundAndABadOneIsOneError) {
    Build(R"({"name": "Empty", "components": [{"type": "Editor_Path_Script"}]})");
    Build(R"({"name": "Path", "components": [{"type": "Editor_Path_Script"}], "children": [
        {"name": "1", "transform": {"position": [2, 0, 0]}},
        {"name": "2", "transform": {"position": [4, 0, 0]}}]})");
    const auto follow = [&](const char* path, int waypoint) {
        Make(fmt::format(R"({{"type": "Follow_Path", "StartFollow": true, "Speed": 1,
            "reachDistance": 0.1, "PathName": "{}", "CurrentWayPointID": {}}})",
                         path, waypoint));
    };
    follow("Path", 0);
    // Each arrival takes an extra frame, so 2 and 4 appear twice. After the last waypoint comes
    // the first again, which leads from 4 back to 3.
    for (const float x : {1, 2, 2, 3, 4, 4, 3}) {
        Step(1);
        EXPECT_EQ(Place().x, x);
    }
    // In turn: no such path, a path without waypoints, an index past the two waypoints, and a
    // negative one.
    for (const auto& [path, waypoint] :
         {std::pair{"None", 0}, {"Empty", 0}, {"Path", 2}, {"Path", -1}}) {
        follow(path, waypoint);
        Step(1, 3);
        // Takes one error after three frames. Had it been logged in each of them, the others would
        // fail the test at its end.
        log.ExpectError("finds no waypoint");
        EXPECT_EQ(Place(), Vector3());
    }
}

TEST_F(Behaviours, TheFarBackgroundSlidesWithTheActorAndStaysANumber) {
    Screen::SetSize(200, 400);
    Make(
        R"({"type": "SpriteRenderer"}, {"type": "FarBackGroupMoveHelper", "map": "A", "actor": "B"})");
    const auto helper = root->GetComponent<FarBackGroupMoveHelper>();
    const auto show = [](SceneObject& object, int width) {
        object.GetComponent<SpriteRenderer>()->sprite =
            Sprite::From(std::make_shared<Texture>(width, 1));
    };
    const auto xWithActorAt = [&](float x) {
        Child("B").GetTransform().SetLocalPosition({x, 0, 0});
        Step();
        return Place().x;
    };
    // No sprite is set yet, so there are no widths to work with, and the object must stay at 0.
    helper->SetStart();
    EXPECT_EQ(Place().x, 0);

    show(*root, 200);
    show(Child("A"), 200);  // exactly as wide as the screen
    helper->SetStart();
    // The map is no wider than the screen, so the difference of the two is 0. The position must
    // still come out as 0, and a NaN would fail this comparison.
    EXPECT_EQ(xWithActorAt(1), 0);

    show(Child("A"), 1000);
    helper->SetStart();
    EXPECT_NEAR(Place().x, .8, 1e-5);
    EXPECT_NEAR(xWithActorAt(5), 1.2, 1e-5);
    EXPECT_NEAR(xWithActorAt(50), 2.4, 1e-5);
}

TEST_F(Behaviours, TheAnimationPlayerHidesItsTargetUntilItPlays) {
    Make(R"({"type": "Framework::utils::AnimationPlayer", "delay": 0.3, "hideBeforePlay": true})");
    // Does not play by itself, so IsPlaying can only become true through the player.
    const auto animation = Child("A").AddComponent<Animation>(
        [](Animation& added) { added.playAutomatically = false; });
    // The only key lies at 9 s, so the clip is still running when IsPlaying is checked.
    animation->clip =
        JsonDocument(R"({"tracks": [{"property": "active", "keys": [[9, true]]}]})", {})
            .Root()
            .As<std::shared_ptr<AnimationClip>>();
    root->GetComponent<Framework::utils::AnimationPlayer>()->animationComp = animation;
    // The target was set after the player had been enabled. This starts the wait over with the
    // target in place.
    Reactivate();
    // B shows alone for two frames, and A joins it when the 0.3 s are over.
    EXPECT_EQ(Watch(3), "223");
    EXPECT_TRUE(animation->IsPlaying());

    // Hiding one above would disable the player, and showing it again would start the wait over.
    const auto stage = SceneObject::Create("Stage");
    root->GetTransform().SetParent(stage->GetTransform());
    const auto above =
        stage->AddComponent<Animation>([](Animation& added) { added.playAutomatically = false; });
    above->clip = animation->clip;
    root->GetComponent<Framework::utils::AnimationPlayer>()->animationComp = above;
    Reactivate();
    EXPECT_EQ(Watch(3), "333");
    EXPECT_TRUE(above->IsPlaying());

    // Starts another wait and destroys the player during it. The four frames run past 0.3 s, when
    // the play that was due must not touch what is gone.
    Reactivate();
    Destroy(root);
    EXPECT_EQ(Watch(4), "xxxx");
}

TEST_F(Behaviours, StateCallbacksSteerAnAnimator) {
    Make(R"({"type": "Animator", "controller": {
        "parameters": {"idle": true, "hit": false, "hurt": true, "seen": false},
        "anyState": [{"to": "hit", "when": {"hit": true}}],
        "states": [
          {"name": "idle", "behaviours": [{"type": "Quenmar::StateEnterLoop", "falseParameter": ["hurt"]}]},
          {"name": "hit", "transitions": [{"to": "rise"}], "behaviours": [
            {"type": "Quenmar::StateEnterOnce"},
            {"type": "StateEnterCallBack", "falseParameter": ["hurt"], "trueParameter": ["hurt"]},
            {"type": "Quenmar::StateExitCallBack", "trueParameter": ["seen"]}]},
          {"name": "rise"}]}})");
    const auto animator = root->GetComponent<Animator>();
    // Runs a frame and writes the name of each true parameter and a dash for each false one, so
    // "idle---" means that idle alone is true.
    const auto setAfterAFrame = [&] {
        Step();
        std::string names;
        for (const char* name : {"idle", "hit", "hurt", "seen"})
            names += animator->GetBool(name) ? name : "-";
        return names;
    };
    EXPECT_EQ(setAfterAFrame(), "idle---");
    animator->SetBool("hit", true);
    // The state hit lists hurt as both false and true, and true wins. The parameter hit is already
    // off again, so anyState does not fire a second time.
    EXPECT_EQ(setAfterAFrame(), "--hurt-");
    // The transition to rise has no condition, so the next frame leaves hit, and its exit callback
    // sets seen.
    EXPECT_EQ(setAfterAFrame(), "idle-hurtseen");
}

}  // namespace
