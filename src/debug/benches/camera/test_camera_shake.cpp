/*
 * Shakes a camera by overriding its view matrix, so its transform is never touched. Play resets
 * the bench and copies kind, time, count, speed and radius into _run, while the XY volume and the
 * random amounts are read live. OnFrame then advances the run by one of three routines, which end
 * in DoShake or, when time or count has run out, in Stop.
 */
#include "debug/benches/camera/test_camera_shake.h"

#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "tween/shake.h"

namespace BattleAdjust {

using namespace Engine;
using Quenmar::ButtonPanel;

void TestCameraShake::Describe(Fields<TestCameraShake>& fields) {
    using Self = TestCameraShake;
    fields.Inherit<CameraBench>();
    fields.Add("shakeCamera", &Self::shakeCamera);
    fields.Add("shakeMode", &Self::shakeMode);
    fields.Add("shakeDuration", &Self::shakeDuration);
    fields.Add("numberShake", &Self::numberShake);
    fields.Add("shakeSpeed", &Self::shakeSpeed);
    fields.Add("volumeShakeXY", &Self::volumeShakeXY);
    fields.Add("volumeShakeRotate", &Self::volumeShakeRotate);
    fields.Add("shakeAmountMin", &Self::shakeAmountMin);
    fields.Add("shakeAmountMax", &Self::shakeAmountMax);
}

void TestCameraShake::Play() {
    Stop();
    // Members not named here, such as progress and degrees, go back to their defaults, so nothing
    // of an earlier run is carried over.
    _run = {.isByTime = shakeMode == ShakeMode::AreaRandom2D,
            .timeLeft = Time::FromSeconds(shakeDuration),
            .countLeft = numberShake,
            .speed = shakeSpeed,
            .radius = volumeShakeRotate * PiexlScale};
    _isPlay = true;
}

void TestCameraShake::Stop() {
    Clear();
    if (shakeCamera) shakeCamera->ResetViewMatrix();
    CameraBench::Stop();
}

void TestCameraShake::OnDestroyed() {
    if (_isPlay && shakeCamera) shakeCamera->ResetViewMatrix();
}

void TestCameraShake::OnFrame() {
    if (!_isPlay) return;
    if (_run.isByTime) return Wander();
    shakeMode == ShakeMode::Rotate ? Circle() : Swing();
}

void TestCameraShake::DrawPlayButtons(ButtonPanel& panel) {
    if (panel.Button("震动", _isPlay ? ButtonPanel::kGreen : ButtonPanel::kPlain)) Play();
}

bool TestCameraShake::Proceed(float step) {
    constexpr float kNearlyThere = 1 - 1e-5f;  // five steps of a fifth add up a little short
    _run.progress += std::max(step, 0.0f);
    if (_run.progress < kNearlyThere) return false;
    // The overshoot is dropped, so a circle closes exactly whatever the frame rate.
    _run.progress = 1;
    return true;
}

// The rule of Quenmar::Shake, whose speed turns with the swing.
void TestCameraShake::Swing() {
    if (_run.countLeft <= 0) return Stop();
    const bool turns =
        Quenmar::SwingLeg(_run.progress, _run.isBack ? 0 : 1, _run.speed, Time::DeltaTime());
    // The axes are swapped because a turn about x moves the picture vertically. A volume of 5
    // peaks at 5 * 0.005 = 0.025 degrees.
    DoShake(_run.progress * PiexlScale * Vector2(volumeShakeXY.y, volumeShakeXY.x));
    if (!turns) return;

    // A swing counts once it is back: a numberShake of 2 runs out, back, out, back, and stops in
    // the frame after.
    if (_run.isBack) --_run.countLeft;
    _run.isBack = !_run.isBack;
    _run.speed = -_run.speed;
}

void TestCameraShake::Wander() {
    const float step = Time::DeltaTime() * _run.speed;
    Vector2 goal;
    if (_run.timeLeft.count() > 0) {
        _run.timeLeft -= Time::GameStep();
        goal = Random::InsideUnitCircle();
        goal *= Random::Range(shakeAmountMin, shakeAmountMax) * PiexlScale;
    } else if (glm::length(_run.degrees) <= step) {
        // At most one step is left, and the reset in Stop covers it.
        return Stop();
    }
    _run.degrees = MoveTowards(_run.degrees, goal, step);
    DoShake(_run.degrees);
}

void TestCameraShake::Circle() {
    if (_run.countLeft <= 0) {
        if (Proceed(Time::DeltaTime() / TimeResume)) return Stop();
        // The degrees stay as the last circle left them, so this fades one fixed tilt: at progress
        // 0.25, three quarters of it remain.
        return DoShake((1 - _run.progress) * _run.degrees);
    }
    const bool isRound = Proceed(Time::DeltaTime() * _run.speed);

    // A negative radius mirrors the circle about the camera's y axis only.
    const float angle = 2 * std::numbers::pi_v<float> * _run.progress;
    // With a radius of 1, a quarter of the way round gives (1, 0) and half way (0, -1).
    _run.degrees = {std::sin(angle) * std::abs(_run.radius), std::cos(angle) * _run.radius};
    DoShake(_run.degrees);
    if (!isRound) return;

    --_run.countLeft;
    _run.progress = 0;
}

void TestCameraShake::DoShake(Vector2 degrees) const {
    if (!shakeCamera) return;
    constexpr Vector3 kLookAlongMinusZ{1, 1, -1};
    // The tilt comes after WorldToLocal, so it turns about the camera's own axes, wherever the
    // camera now is.
    shakeCamera->SetViewMatrix(Trs({}, FromEuler({degrees, 0}), kLookAlongMinusZ) *
                               shakeCamera->GetTransform().WorldToLocal());
}

}  // namespace BattleAdjust
