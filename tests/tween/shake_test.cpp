/*
 * Plays camera shakes and reads the turn back from the view matrix, because the shake acts on the
 * view and leaves the object's position alone. Play builds and starts a shake, then ExpectTurns
 * steps time and compares angles frame by frame. The expected peaks share one scale: a volume of
 * 200 gives one degree.
 */
#include "tween/shake.h"

#include "engine/base/random.h"
#include "support/engine_test.h"
#include "tween/register_types.h"

namespace {

using namespace Engine;
using Quenmar::Shake;
using Testing::IsNear;

class CameraShake : public Testing::EngineTest {
protected:
    void Play(std::string_view fields) {
        Quenmar::RegisterTweenTypes();
        shake = Build(fmt::format(R"({{"name": "Eye", "transform": {{"position": [1, 2, -10]}},
            "components": [{{"type": "Camera"}},
                           {{"type": "Quenmar::Shake", "shakeCamera": ".", {}}}]}})",
                                  fields))
                    ->GetComponent<Shake>();
        camera = shake->shakeCamera;
        Step();
        shake->Play();
    }

    // Degrees about x and y, read off where the view puts the point straight ahead of the camera.
    Vector2 Turn() const {
        // The w of 0 makes this a direction, so the camera's position plays no part. View space
        // looks down -z, hence the minus signs.
        const Vector3 ahead = camera->ViewMatrix() * Vector4(kForward, 0);
        return {glm::degrees(std::asin(ahead.y)), glm::degrees(std::atan2(-ahead.x, -ahead.z))};
    }

    void ExpectTurns(double frame, std::initializer_list<Vector2> turns) {
        for (const Vector2& turn : turns) {
            // Checked before the step, so the shake may stop in the frame of the last expected
            // turn.
            ASSERT_TRUE(shake->IsPlay());
            Step(frame);
            EXPECT_THAT(Turn(), IsNear(turn, 1e-4f));
        }
    }

    void ExpectTheViewHandedBack() {
        // A view still held by the shake would ignore this move.
        camera->GetTransform().SetPosition({5, 0, 0});
        EXPECT_THAT(MultiplyPoint(camera->ViewMatrix(), {5, 0, 1}), IsNear(-kForward, 1e-6f));
    }

    Ref<Shake> shake;
    Ref<Camera> camera;
};

// The x volume turns about y and the y volume about x. A swing lasts .1 s: 2000 peaks at 10
// degrees after five frames and is back at zero after ten.
TEST_F(CameraShake, SwingsOutAndBackAndStopsAFrameLater) {
    Play(R"("volumeShakeXY": [1000, 2000])");
    for (int swing = 0; swing < 2; ++swing) {
        ExpectTurns(.01,
                    {{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}, {8, 4}, {6, 3}, {4, 2}, {2, 1}, {}});
    }
    ExpectTurns(.01, {Vector2()});
    EXPECT_FALSE(shake->IsPlay());
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(1, 2, -10));
    ExpectTheViewHandedBack();
}

TEST_F(CameraShake, RandomSwingsStayWithinTheirLimit) {
    Random::Seed(1);
    Play(R"("numberShake": 40, "shakeXYRandomX": true, "volumeShakeXYRandomX": [1000, -1000],
            "volumeShakeXYRandomXLimit": 400)");
    std::vector<float> peaks;
    for (int swing = 0; swing < 40; ++swing) {
        Step(.05);
        peaks.push_back(Turn().y);
        Step(.05);
    }
    // The limit of 400 holds the peaks at 400 / 200 = 2 degrees, where 1000 would reach 5. The
    // fixed seed makes the 40 draws repeatable.
    EXPECT_NEAR(std::ranges::min(peaks), -2, 1e-4);
    EXPECT_NEAR(std::ranges::max(peaks), 2, 1e-4);
}

TEST_F(CameraShake, CirclesEitherWayAndComesToRest) {
    for (const float side : {1, -1}) {
        Play(fmt::format(R"("shakeMode": "Rotate", "numberShake": 1, "shakeSpeed": 1,
                            "volumeShakeRotate": {})",
                         side * 200));
        // Four quarter-second frames make the circle, and the sign of the volume picks its
        // direction. It ends one degree out, so two more frames lead back to zero.
        ExpectTurns(.25, {{1, 0}, {0, -side}, {-1, 0}, {0, side}});
        ExpectTurns(.01, {{0, side / 2}, {}});
        EXPECT_FALSE(shake->IsPlay());
    }
}

TEST_F(CameraShake, WandersForItsTimeAtItsSpeed) {
    Random::Seed(1);
    Play(R"("shakeMode": "AreaRandom2D", "shakeAmountMin": 100, "shakeAmountMax": 200)");
    int frames = 0;
    float farthest = 0;
    for (; shake->IsPlay() && frames < 200; ++frames) {
        const Vector2 before = Turn();
        Step(.01);
        EXPECT_LE(glm::distance(Turn(), before), .2001);
        farthest = std::max(farthest, glm::length(Turn()));
    }
    EXPECT_THAT(frames, testing::AllOf(testing::Gt(100), testing::Le(106)));
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(.2), testing::Le(1)));
}

TEST_F(CameraShake, FreezesRestartsAndLetsGoWhenDestroyed) {
    Play(R"("volumeShakeXY": [1000, 0], "ignoreTimeScale": true)");
    Time::SetScale(0);
    ExpectTurns(.01, {{0, 1}});
    shake->ChangeGameSpeed(0);
    // At game speed 0 even five seconds change nothing, and the swing then goes on from 1 to 2
    // degrees. A second Play starts over, so 1 follows and not 3.
    ExpectTurns(5, {{0, 1}});
    shake->ChangeGameSpeed(1);
    ExpectTurns(.01, {{0, 2}});
    shake->Play();
    ExpectTurns(.01, {{0, 1}});
    DestroyImmediate(shake);
    ExpectTheViewHandedBack();
}

TEST_F(CameraShake, EndsAtOnceWithNothingToDoAndNeverWithoutSpeed) {
    for (const auto& [fields, playsOn] : {std::pair{R"("numberShake": 0)", false},
                                          {R"("shakeMode": 2, "shakeDuration": 0)", false},
                                          {R"("shakeSpeed": 0)", true}}) {
        Play(fields);
        // Losing the camera must neither fail nor change when the shake ends.
        shake->shakeCamera = nullptr;
        Step(100, playsOn ? 10 : 1);
        EXPECT_EQ(shake->IsPlay(), playsOn) << fields;
    }
}

}  // namespace
