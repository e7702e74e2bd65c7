/*
 * Checks animation clips and animator state machines on small objects built from JSON. Clips come
 * from files in the package or stand inside a controller, and time moves in fixed steps, so
 * expected positions, colours and state changes can be worked out by hand. The last test only
 * loads faulty files and compares the place that the error names.
 */
#include "engine/media/animation/animation.h"

#include "engine/host/resources.h"
#include "engine/media/animation/animator.h"
#include "engine/media/drawing/sprite_renderer.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

class AnimationTest : public EngineTest {
protected:
    // The file has to exist before Build, because the component refers to it by name. The clip is
    // already running when this returns, and its values for time 0 are in place without a step.
    Ref<Animation> Play(std::string_view clip) {
        package.Write("Clip.anim", clip);
        root = Build(R"({"name": "Root", "components": [{"type": "Animation", "clip": "Clip.anim"}],
            "children": [{"name": "Glow", "components": [{"type": "SpriteRenderer"}]}]})");
        glow = root->GetTransform().Find("Glow");
        return root->GetComponent<Animation>();
    }

    float X() const { return root->GetTransform().LocalPosition().x; }

    Ref<SceneObject> root;
    Ref<Transform> glow;
};

TEST_F(AnimationTest, AClipDrivesTransformsFieldsAndSwitchesAndThenLetsGo) {
    const auto animation = Play(R"({"tracks": [
        {"property": "position", "keys": [[0, [0, 0, 0]], [0.5, [8, 0, 0], "Step"], [1, [2, 0, 0]]]},
        {"path": "Glow", "property": "active", "keys": [[0, false], [0.5, true]]},
        {"path": "Glow", "type": "SpriteRenderer", "property": "color",
         "keys": [[0, [1, 1, 1, 0], "Smooth"], [1, [1, 1, 1, 1]]]}]})");
    // The rows are the times 0, 0.25, 0.5, 0.75 and 1. The word in a key governs the stretch after
    // it: x runs evenly to 8, holds that under "Step" and jumps to 2 at the last key. "Smooth"
    // follows 3t² - 2t³, which for t = 0.25 is 0.1875 - 0.03125 = 0.15625.
    const struct {
        float x;
        bool shown;
        float alpha;
    } frames[] = {
        {0, false, 0}, {4, false, .15625}, {8, true, .5}, {8, true, .84375}, {2, true, 1}};
    for (const auto& frame : frames) {
        EXPECT_EQ(X(), frame.x);
        EXPECT_EQ(glow->Owner().ActiveSelf(), frame.shown);
        EXPECT_EQ(glow->GetComponent<SpriteRenderer>()->color.a, frame.alpha);
        EXPECT_EQ(animation->IsPlaying(), frame.alpha < 1);
        Step(.25);
    }
    // Once the clip is over, a position set from outside must survive the next step. Playing again
    // applies the first key at once, before time moves.
    root->GetTransform().SetLocalPosition({-1, 0, 0});
    Step();
    EXPECT_EQ(X(), -1);
    animation->Play();
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimationTest, ALoopOutlivesItsTargetsAndAllocatesNothing) {
    Play(R"({"loop": true, "tracks": [
        {"path": "Glow", "property": "scale", "keys": [[0, [1, 1, 1]]]},
        {"path": "Gone", "property": "scale", "keys": [[0, [1, 1, 1]]]},
        {"property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]})");
    log.ExpectWarning(R"(nothing to animate at "Gone")");
    Destroy(glow->Owner());
    // These two steps stay outside the count, so that work done once, such as letting go of the
    // destroyed object, may still allocate.
    Step(.3, 2);
    EXPECT_EQ(AllocationsDuring([] { Step(.3, 2); }), 0u);
    // Four steps of 0.3 make 1.2 seconds, which the one-second loop wraps to 0.2, and that far on
    // the way to 10 is 2. The tolerance takes up the rounding of the added steps.
    EXPECT_NEAR(X(), 2, 1e-4);
}

// Runs when the track switches Glow off at time 1 and destroys the root, and with it the Animation
// that is still applying its tracks. The scale track comes later in the list, so there is work
// left to do at that moment.
struct DestroysItsParent : Component {
    void OnDisabled() override { DestroyImmediate(Owner().Parent()); }
};

TEST_F(AnimationTest, WhatATrackSwitchesMayDestroyTheAnimation) {
    Play(R"({"tracks": [{"path": "Glow", "property": "active", "keys": [[0, true], [1, false]]},
                        {"property": "scale", "keys": [[0, [1, 1, 1]]]}]})");
    glow->Owner().AddComponent<DestroysItsParent>();
    Step(1);
    EXPECT_FALSE(root);
}

// Notes entries as "+name" and exits as "-name". The members are static because the controller's
// JSON creates the behaviours and the test holds none of them. onExit runs inside the exit, before
// the next state is entered.
struct Noting : StateBehaviour {
    static inline std::string notes;
    static inline std::function<void(Animator&)> onExit;

    void OnStateEnter(Animator&, const AnimatorState& state) const override {
        notes += "+" + state.name;
    }
    void OnStateExit(Animator& animator, const AnimatorState& state) const override {
        notes += "-" + state.name;
        if (onExit) onExit(animator);
    }
};

TEST_F(AnimationTest, AnAnimatorMovesOnItsParametersAndExitTimes) {
    TypeRegistry<StateBehaviour>::Add<Noting>("Noting");
    root = Build(R"({"name": "Root", "components": [{"type": "Animator", "controller": {
        "parameters": {"hit": false},
        "anyState": [{"to": "hit", "when": {"hit": true}}],
        "states": [
          {"name": "idle", "behaviours": [{"type": "Noting"}]},
          {"name": "hit", "behaviours": [{"type": "Noting"}],
           "clip": {"tracks": [{"property": "position", "keys": [[0, [1, 0, 0]], [1, [5, 0, 0]]]}]},
           "transitions": [{"to": "idle", "exitTime": 1, "when": {"hit": false}}]}]}}]})");
    const auto animator = root->GetComponent<Animator>();
    // The comma makes the step run first; the exchange then hands over the notes and leaves the
    // string empty for the next frame.
    const auto notesOfAFrame = [] { return Step(.25), std::exchange(Noting::notes, ""); };

    EXPECT_EQ(notesOfAFrame(), "+idle");
    animator->SetBool(Animator::StringToHash("hit"), true);
    EXPECT_EQ(notesOfAFrame(), "-idle+hit");
    // The frame that enters a state shows its clip at time 0, so x is at the first key and not a
    // quarter of the way on.
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(notesOfAFrame(), "");
    animator->SetBool("hit", false);
    // An exitTime of 1 asks for the whole clip, which lasts a second. The frames since the entry
    // stood at 0 and 0.25; these stand at 0.5, 0.75 and 1, so only the third may leave, although
    // the parameter was cleared before.
    for (const char* notes : {"", "", "-hit+idle"}) EXPECT_EQ(notesOfAFrame(), notes);
    EXPECT_EQ(X(), 5);

    animator->SetBool("miss", true);
    log.ExpectWarning(R"(no parameter "miss")");

    // Takes the controller away in the middle of a transition. The state it was heading for must
    // not be entered, so no "+hit" follows.
    Noting::onExit = [](Animator& leaving) { leaving.SetController(nullptr); };
    animator->SetBool("hit", true);
    EXPECT_EQ(notesOfAFrame(), "-idle");
    EXPECT_EQ(animator->CurrentState(), nullptr);
}

TEST_F(AnimationTest, AMistakeInAFileNamesItsPlace) {
    const std::array<const char*, 3> cases[] = {
        {"a.anim", R"({"tracks": [{"property": "size", "keys": []}]})",
         "tracks[0].property: expected"},
        {"a.anim", R"({"tracks": [{"property": "active", "keys": [[1, true], [1, false]]}]})",
         "keys[1]: the times"},
        {"a.anim", R"({"tracks": [{"property": "scale", "keys": [[0, 1]]}]})", "keys[0][1]: "},
        {"a.anim", R"({"tracks": [{"type": "Camera", "property": "zoom"}]})", "no such field"},
        {"a.anim", R"({"tracks": [{"type": "Animation", "property": "clip"}]})",
         "cannot be animated"},
        {"a.controller", "{}", "needs a state"},
        {"a.controller", R"({"states": [{"name": "a", "transitions": [{"to": "b"}]}]})",
         "states[0].transitions[0].to: unknown state"},
        {"a.controller", R"({"states": [{}], "anyState": [{"when": {"x": true}}]})",
         "when.x: unknown parameter"},
        {"a.skeleton", R"({"bones": [{"name": "a", "parent": "a"}]})",
         "bones[0].parent: unknown name"},
        {"a.skeleton", R"({"bones": [{"name": "a"}, {"name": "a"}]})",
         "bones[1].name: this name is taken"},
        {"a.skeleton", R"({"animations": [{"name": "a", "slots": {"b": {}}}]})",
         "slots.b: unknown name"},
    };
    // The rows share file names, so a failed load must not be remembered: each row has to read the
    // text just written.
    for (const auto& [file, text, problem] : cases) {
        package.Write(file, text);
        EXPECT_THAT([path = file] { Resources::Package().Load(path); }, ThrowsWith(problem));
    }
}

}  // namespace
}  // namespace Testing
