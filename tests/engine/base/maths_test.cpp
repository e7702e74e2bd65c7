/*
 * Checks rotations and curves against values worked out by hand.
 */
#include "engine/base/maths.h"

#include <cmath>

#include "engine/base/curve.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;

TEST(Maths, EulerAnglesTurnAboutZThenXThenYAndReadBackPositive) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(FromEuler({90, 90, 90}) * Vector3(1, 0, 0), IsNear(Vector3(1, 0, 0)));

    // At 90 degrees about X, the Y and Z turns share an axis and only their difference counts: 50
    // - 20 = 30, read back as Y with Z at 0.
    for (const auto& [set, read] : {std::pair<Vector3, Vector3>{{10, 200, 30}, {10, 200, 30}},
                                    {{-10, -1e-6f, 370}, {350, 0, 10}},
                                    {{90, 50, 20}, {90, 30, 0}}}) {
        EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read));
    }
    EXPECT_THAT(LookRotation(kUp, kUp) * kForward, IsNear(kUp));
}

TEST(Maths, ACurveFollowsItsTangentsAndHoldsItsEnds) {
    // The keys are given out of order. The infinite tangent makes a step, so 3.9 still gives 2.
    const Curve curve{{3, 2, 1, INFINITY}, {1, 0, 0, 1}, {4, 7}};
    for (const auto& [time, value] : {std::pair{-5.0f, 0.0f}, {1.5f, 0.5f}, {3.9f, 2}, {9, 7}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
}

}  // namespace
