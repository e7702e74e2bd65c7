/*
 * Checks tweens, waits and sequences, and the ways to end them early. The fixture keeps the last
 * value set and counts completions; value starts at -1, which no tween here produces, so -1 means
 * that none has run.
 */
#include "engine/media/easing/eased_tween.h"

#include "support/engine_test.h"

namespace {

using namespace Engine;

class EasedTweenTest : public Testing::EngineTest {
protected:
    float value = -1;
    int completed = 0;
    Delegate<float> set = [this](float next) { value = next; };
    Delegate<> complete = [this] { ++completed; };
};

TEST_F(EasedTweenTest, EasesOutAndEndsExactlyOnce) {
    const EasedTween tween = EasedTween::To(10, 20, 0.3f, set).OnComplete(complete);
    Step(0.15);
    // Halfway, the default ease has covered 1 - 0.5² = 0.75 of the distance.
    EXPECT_FLOAT_EQ(value, 17.5f);
    tween.SetSnapping(true).SetEase(Ease::Linear);
    Step(0.05);
    // Linear at 0.2 of 0.3 seconds gives 16.67, which snapping rounds to 17.
    EXPECT_EQ(value, 17);
    Step(0.1, 3);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(EasedTweenTest, ASequenceCarriesTimeOverAndSkipsKilledSteps) {
    const auto current = [this] { return value; };
    const EasedTween killed = EasedTween::Wait(100);
    const EasedTween inner = EasedTween::Sequence().Append(EasedTween::To(0, 4, 1, set));
    const EasedTween outer = EasedTween::Sequence()
                                 .Append(EasedTween::Wait(1))
                                 .Append(killed)
                                 .Append(inner)
                                 .Append(EasedTween::To(current, 8, 1, set).SetEase(Ease::Linear))
                                 .OnComplete(complete);
    // outer already contains inner, so this would close a circle.
    EXPECT_THROW(inner.Append(outer), ArgumentError);
    killed.Kill();

    Step(0.25, 3);
    EXPECT_EQ(value, -1);
    Step(0.25, 7);
    // Of 2.5 seconds the wait took 1, the killed step none and inner 1. The last tween reads its
    // start only when its turn comes, so it is halfway from 4 to 8.
    EXPECT_FLOAT_EQ(value, 6);
    Step(0.3, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_THROW(outer.Append(EasedTween::Wait(1)), ArgumentError);
}

TEST_F(EasedTweenTest, EndsWithoutCompletingWhenKilledInAnyWay) {
    const auto destroyed = SceneObject::Create("Destroyed");
    const auto named = SceneObject::Create("Named");
    // With no duration, a tween that escaped its killing would finish in the single step below and
    // show up.
    const auto make = [&] { return EasedTween::To(0, 1, 0, set).OnComplete(complete); };
    make().SetTarget(destroyed);
    EasedTween::Sequence().Append(make()).SetTarget(named);
    EasedTween self;
    self = EasedTween::To(0, 1, 0, [&](float) { self.Kill(); }).OnComplete(complete);

    DestroyImmediate(destroyed);
    EasedTween::KillAllOf(*named);
    Step();
    EXPECT_EQ(value, -1);
    EXPECT_EQ(completed, 0);
}

}  // namespace
