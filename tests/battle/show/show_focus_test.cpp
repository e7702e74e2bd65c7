/*
 * Drives ShowFocus over five rect layers and compares their transforms with hand-worked targets.
 * The fixture registers the layers first; the tests then call Focus with a mode, a progress and an
 * extra offset, or undo the effect with ResumeFocus or ClearFocus. A call with progress 1 becomes
 * the starting point from which later calls blend, so the order of calls inside a test decides the
 * numbers expected. The sizes, offsets and curves behind those numbers are read from
 * PlaySkillShow.
 */
#include "battle/show/show_focus.h"

#include "battle/show/play_skill_show.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Quenmar::BattleSkill;
using enum BattleCameraFocusMode;
using Testing::IsNear;

// The panel's five moving layers: the near map layer first, then four on the ground.
class ShowFocusLayers : public Testing::EngineTest {
protected:
    ShowFocusLayers() {
        for (int index = 0; index < kLayers; ++index) {
            layers.push_back(
                SceneObject::CreateRect(fmt::format("Layer{}", index))->GetRectTransform());
            // The z equals the index, so ExpectLayer also notices a focus that disturbs a layer's
            // depth.
            layers.back()->SetLocalPosition({0, 0, index});
            focus.AddLayer(layers.back(), index == 0 ? kFocusNearLevel : kFocusGroundLevel);
        }
    }

    void ExpectLayer(int index, Vector2 position, float scale) const {
        SCOPED_TRACE(index);
        EXPECT_THAT(layers[index]->LocalPosition(), IsNear(Vector3(position, index)));
        EXPECT_THAT(layers[index]->LocalScale(), IsNear(Vector3(scale, scale, 1)));
    }

    // Starts at 1 because layer 0 is on the near level, which has its own sizes and offsets.
    void ExpectGround(Vector2 position, float scale) const {
        for (int index = 1; index < kLayers; ++index) ExpectLayer(index, position, scale);
    }

    static constexpr int kLayers = 5;
    std::vector<Ref<RectTransform>> layers;
    ShowFocus focus;
};

// Game code reads the tuning on the player.
TEST_F(ShowFocusLayers, ThePlayerCarriesTheTuningAndTheCurvesRiseFastAndEaseOut) {
    EXPECT_EQ(PlaySkillShow::FocusNearSize, 1.05f);
    EXPECT_EQ(PlaySkillShow::FocusNearStartX, 30);
    EXPECT_EQ(PlaySkillShow::FocusGroundSize, 1.125f);
    EXPECT_EQ(PlaySkillShow::FocusCentreSize, 1.5f);
    EXPECT_EQ(PlaySkillShow::FocusGroundStartX, 90);
    EXPECT_EQ(PlaySkillShow::FocusNearOffset, Vector2(15, 15));
    EXPECT_EQ(PlaySkillShow::FocusGroundOffset, Vector2(30, 40));

    EXPECT_NEAR(PlaySkillShow::CurveFastLow.Evaluate(0.5f), 0.935f, 2e-3f);
    EXPECT_NEAR(PlaySkillShow::FocusPosXCure.Evaluate(0.5f), 0.956f, 2e-3f);
    EXPECT_NEAR(PlaySkillShow::FocusPosYCure.Evaluate(0.5f), 0.956f, 2e-3f);
    EXPECT_NEAR(PlaySkillShow::FocusScaleCure.Evaluate(0.5f), 0.964f, 2e-3f);
    for (const Curve* curve : {&PlaySkillShow::CurveFastLow, &PlaySkillShow::FocusPosXCure,
                               &PlaySkillShow::FocusPosYCure, &PlaySkillShow::FocusScaleCure}) {
        float last = 0;
        // Adding 0.01f a hundred times need not land on 1, so the exact end value is checked after
        // the loop. The 1e-6 slack only absorbs float rounding.
        for (float t = 0.01f; t <= 1; t += 0.01f) {
            EXPECT_GE(curve->Evaluate(t), last - 1e-6f) << t;
            EXPECT_LE(curve->Evaluate(t), 1 + 1e-6f) << t;
            last = curve->Evaluate(t);
        }
        EXPECT_EQ(curve->Evaluate(1), 1);
    }
}

TEST_F(ShowFocusLayers, CompletedFocusPutsEveryLayerOnItsTarget) {
    // Targets are start x plus or minus the level's offset, then the extra. For LeftFrontUp with
    // {10, 5}: near x is 30 - 15 + 10 = 25 and y is -15 + 5 = -10; ground x is 90 - 30 + 10 = 70
    // and y is -40 + 5 = -35. Back modes add the x offset instead of taking it away, and right
    // modes mirror x. Centre changes only the scale, None applies only the extra.
    const struct {
        BattleCameraFocusMode mode;
        Vector2 extra;
        Vector2 nearTarget;
        float nearScale;
        Vector2 groundTarget;
        float groundScale;
    } cases[] = {
        {Left, {}, {30, 15}, 1.05f, {90, 40}, 1.125f},
        {LeftFront, {}, {15, 15}, 1.05f, {60, 40}, 1.125f},
        {LeftFrontUp, {10, 5}, {25, -10}, 1.05f, {70, -35}, 1.125f},
        {LeftBack, {}, {45, 15}, 1.05f, {120, 40}, 1.125f},
        {Right, {}, {-30, 15}, 1.05f, {-90, 40}, 1.125f},
        {RightFront, {}, {-15, 15}, 1.05f, {-60, 40}, 1.125f},
        {RightFrontUp, {}, {-15, -15}, 1.05f, {-60, -40}, 1.125f},
        {RightBack, {-1, 2}, {-46, 17}, 1.05f, {-121, 42}, 1.125f},
        {Centre, {}, {}, 1.5f, {}, 1.5f},
        {None, {3, 4}, {3, 4}, 1, {3, 4}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        focus.Focus(c.mode, 1, c.extra);
        ExpectLayer(0, c.nearTarget, c.nearScale);
        ExpectGround(c.groundTarget, c.groundScale);
        // A completed focus is also recorded as the layer's last info, the start of the next
        // blend.
        EXPECT_THAT(focus.Layers()[1].LastInfo().Pos, IsNear(c.groundTarget));
    }
    focus.ResumeFocus(1);
    ExpectLayer(0, {}, 1);
    ExpectGround({}, 1);
}

TEST_F(ShowFocusLayers, PartialFocusRunsFromTheLastCompletedOne) {
    focus.Focus(Left, 1, {});
    const float x = PlaySkillShow::FocusPosXCure.Evaluate(0.5f);
    const float s = PlaySkillShow::FocusScaleCure.Evaluate(0.5f);
    focus.Focus(Right, 0.5f, {});
    // Left and Right share y and scale, so only x moves: with the curve at about 0.956 it goes
    // from 90 to about -82.
    ExpectGround({90 + x * (-90 - 90), 40}, 1.125f);

    // Cut short by another: that one starts where Left ended, not where Right stopped.
    focus.Focus(Centre, 0.5f, {10, 0});
    // Measured from Left's end, x is about 90 - 0.956 * 80 = 13.5 and the scale about 1.125 +
    // 0.964 * 0.375 = 1.49.
    ExpectGround({90 + x * (10 - 90), 40 - x * 40}, 1.125f + s * (1.5f - 1.125f));
    EXPECT_THAT(focus.Layers()[2].LastInfo().Pos, IsNear(Vector2(90, 40)));

    // Out of range acts as its end.
    focus.Focus(Right, -3, {});
    ExpectGround({90, 40}, 1.125f);
    // Progress 7 counts as 1 and so completes Right, which makes -90 the start of the resume
    // below.
    focus.Focus(Right, 7, {});
    ExpectGround({-90, 40}, 1.125f);

    // Resuming uses CurveFastLow for position and scale alike, unlike Focus with its separate
    // curves.
    const float back = PlaySkillShow::CurveFastLow.Evaluate(0.25f);
    focus.ResumeFocus(0.25f);
    ExpectGround({-90 + back * 90, 40 - back * 40}, 1.125f - back * 0.125f);
}

TEST_F(ShowFocusLayers, ClearPutsLayersBackAsTheyWereAndForgetsThem) {
    // The scale is changed before AddLayer, so (2, 2, 3) is what the second focus has to bring
    // back. Focusing replaces x and y with 1.125 outright, not times 2, and leaves z at 3.
    layers[3]->SetLocalScale({2, 2, 3});
    ShowFocus other;
    other.AddLayer(layers[3], kFocusGroundLevel);
    other.Focus(LeftBack, 1, {});
    EXPECT_THAT(layers[3]->LocalScale(), IsNear(Vector3(1.125f, 1.125f, 3)));
    other.ClearFocus();
    EXPECT_THAT(layers[3]->LocalScale(), IsNear(Vector3(2, 2, 3)));
    EXPECT_TRUE(other.Layers().empty());

    // A layer destroyed under a running focus is passed over.
    DestroyImmediate(&layers[1]->Owner());
    focus.Focus(Left, 1, {});
    // Layer 2 comes after the destroyed one, so its move shows that the walk over the layers goes
    // on.
    ExpectLayer(2, {90, 40}, 1.125f);
    focus.ClearFocus();
    ExpectLayer(2, {}, 1);
}

}  // namespace
