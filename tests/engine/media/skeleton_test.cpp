/*
 * Plays short animations on a two-bone figure and compares the hand bone's world position with
 * values worked out by hand. The fixture builds the figure with "idle" already running on track 0
 * and keeps the hand's bone index. ExpectHeights steps one frame per listed height, so a test
 * reads as a timeline in which each value depends on the time played before it.
 */
#include "engine/media/skeleton/skeleton_renderer.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

class SkeletonTest : public EngineTest {
protected:
    // At 10 pixels per unit, "idle" lifts the hip 4 units a second, and "hit" drops it from -1 to
    // -5 in half a second.
    SkeletonTest() {
        package.Write("Hero.skeleton", R"({"pixelsPerUnit": 10,
          "bones": [{"name": "hip"}, {"name": "hand", "parent": "hip", "position": [10, 0]}],
          "slots": [{"name": "glove", "bone": "hand", "area": [0, 0, 4, 4]}],
          "animations": [
            {"name": "idle", "bones": {"hip": {"position": [[0, [0, 0]], [1, [0, 40]]]}}},
            {"name": "hit", "bones": {"hip": {"position": [[0, [0, -10]], [0.5, [0, -50]]]}}},
            {"name": "wave", "bones": {"hip": {"rotation": [[0, 0], [1, 180]]}}}]})");
        figure = Build(R"({"name": "Hero", "components": [{"type": "SkeletonRenderer",
            "skeletonData": "Hero.skeleton", "startingAnimation": "idle"}]})")
                     ->GetComponent<SkeletonRenderer>();
        hand = figure->FindBone("hand").value();
    }

    void ExpectHeights(double frame, std::initializer_list<float> heights) {
        for (const float height : heights) {
            Step(frame);
            EXPECT_NEAR(figure->BoneWorldPosition(hand).y, height, 1e-4);
        }
    }

    Ref<SkeletonRenderer> figure;
    std::size_t hand;
};

TEST_F(SkeletonTest, AQueuedAnimationTakesOverWithTheTimeLeft) {
    // The third step reaches 1.2 s, which is 0.2 s into the second pass, hence 0.8.
    ExpectHeights(.4, {1.6, 3.2, .8});
    figure->SetAnimation(0, "hit", false);
    figure->AddAnimation(0, "idle", true);
    EXPECT_EQ(figure->CurrentAnimation(0)->duration, .5);
    // The third step ends 0.1 s after "hit" does, and "idle" starts with that remainder: 0.1 * 4 =
    // 0.4.
    ExpectHeights(.2, {-2.6, -4.2, .4});

    // Behind a loop it waits for the end of the pass; then it holds its last pose.
    figure->AddAnimation(0, "hit", false);
    ExpectHeights(.45, {2.2, -1, -4.6, -5, -5});

    EXPECT_FALSE(figure->SetAnimation(0, "dance", true) || figure->AddAnimation(0, "dance", true));
    EXPECT_EQ(figure->CurrentAnimation(0)->name, "hit");
    EXPECT_THROW(figure->SetAnimation(-1, "idle", true), IndexError);
}

TEST_F(SkeletonTest, ItRunsAtItsTimeScaleOrByHand) {
    figure->timeScale = .5;
    ExpectHeights(.5, {1});
    figure->manualUpdating = true;
    // Advance takes its time unscaled: 0.25 s adds a whole unit, and the step that follows adds
    // nothing.
    figure->Advance(.25);
    ExpectHeights(.5, {2});
    figure->manualUpdating = false;
    EXPECT_EQ(AllocationsDuring([] { Step(.5, 5); }), 0u);
    figure->timeScale = 0;
    ExpectHeights(.5, {3});
}

TEST_F(SkeletonTest, OneAnimationFadesIntoTheNext) {
    figure->Data()->defaultMix = .5;
    figure->SetAnimation(0, "hit", false);
    ExpectHeights(0, {0});
    // Halfway through the mix "idle" stands at 1 and "hit" at -3, which average to -1.
    ExpectHeights(.25, {-1, -5});
}

TEST_F(SkeletonTest, BonesAreFoundInTheWorldOnAMirroredFigureToo) {
    figure->GetTransform().SetPosition({100, 0, 0});
    figure->GetTransform().SetLocalScale({-2, 2, 2});
    figure->SetAnimation(1, "wave", false);
    Step(.25);
    // Raised by 1 and turned by 45 degrees, the hand lies at (0.707, 1.707) before the figure's
    // scale and offset. Mirroring x turns the 45 degrees into 135.
    EXPECT_THAT(figure->BoneWorldPosition(hand), IsNear(Vector3(98.586, 3.414, 0)));
    EXPECT_THAT(ToEuler(figure->BoneWorldRotation(hand)), IsNear(Vector3(0, 0, 135)));

    figure->SetData(nullptr);
    Step();
    EXPECT_FALSE(figure->FindBone("hand"));
    EXPECT_THROW(figure->BoneWorldPosition(hand), IndexError);
}

}  // namespace
}  // namespace Testing
