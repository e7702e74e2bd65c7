/*
 * Shakes a camera by replacing its view matrix, while its transform stays as it is. Play copies
 * the settings into working state, and OnFrame then measures the time since the last frame and
 * hands it to the motion of the chosen mode. Each motion works out a pair of angles in _newValue
 * and passes it to DoShake. Swings and circles count down _curShakeNum, while the random motion
 * runs by time, and Stop gives the camera its own view back.
 */
#include "tween/shake.h"

#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "tween/read_clock.h"

namespace Quenmar {

using namespace Engine;

namespace {

// `progress` moved by `step`, never away from `target` nor past it. Five steps of a fifth arrive,
// although their sum is a little short.
float Advance(float progress, float step, float target) {
    constexpr float kRounding = 1e-5f;
    // The bounds are the present progress and the target: 0.9 plus 0.2 towards 1 gives 1, and 0.9
    // minus 0.2 towards 1 stays at 0.9.
    const float moved =
        std::clamp(progress + step, std::min(progress, target), std::max(progress, target));
    return std::abs(moved - target) < kRounding ? target : moved;
}

}  // namespace

void Shake::Describe(Fields<Shake>& fields) {
    fields.Add("shakeMode", &Shake::shakeMode);
    fields.Add("shakeDuration", &Shake::shakeDuration);
    fields.Add("numberShake", &Shake::numberShake);
    fields.Add("shakeSpeed", &Shake::shakeSpeed);
    fields.Add("ignoreTimeScale", &Shake::ignoreTimeScale);
    fields.Add("volumeShakeXY", &Shake::volumeShakeXY);
    fields.Add("shakeXYRandomX", &Shake::shakeXYRandomX);
    fields.Add("shakeXYRandomY", &Shake::shakeXYRandomY);
    fields.Add("volumeShakeXYRandomX", &Shake::volumeShakeXYRandomX);
    fields.Add("volumeShakeXYRandomY", &Shake::volumeShakeXYRandomY);
    fields.Add("volumeShakeXYRandomXLimit", &Shake::volumeShakeXYRandomXLimit);
    fields.Add("volumeShakeXYRandomYLimit", &Shake::volumeShakeXYRandomYLimit);
    fields.Add("volumeShakeRotate", &Shake::volumeShakeRotate);
    fields.Add("shakeAmountMin", &Shake::shakeAmountMin);
    fields.Add("shakeAmountMax", &Shake::shakeAmountMax);
    fields.Add("shakeCamera", &Shake::shakeCamera);
}

void Shake::Play() {
    // A shake still running is ended first, so the new one starts from the camera's own view.
    Stop();
    _playTime = 0;
    _duration = shakeDuration;
    // A working copy, because Swing turns its sign at the end of each leg and the setting must
    // survive for the next Play.
    _shakeSpeed = shakeSpeed;
    _isShakeByTime = shakeMode == ShakeMode::AreaRandom2D;
    _newValue = {};
    if (!_isShakeByTime) {
        _curShakeNum = numberShake;
        _repeatTimes = 0;
        _shakeFrame = 0;
        _shakeTarget = 1;
        _isResume = false;
        _rotateValue = volumeShakeRotate * PixelScale;
    }
    Reset();
    // Read here so that the first frame counts the time since Play, not since an earlier shake.
    _lastTime = ReadClock(ignoreTimeScale);
    _isPlay = true;
}

void Shake::Stop() {
    if (shakeCamera) shakeCamera->ResetViewMatrix();
    _isPlay = false;
}

// Otherwise the camera would keep its last view for good.
void Shake::OnDestroyed() {
    if (_isPlay) Stop();
}

void Shake::OnFrame() {
    if (!_isPlay) return;
    const double now = ReadClock(ignoreTimeScale);
    const double before = std::exchange(_lastTime, now);
    // A last reading of 0 gives no usable span, so this frame merely records the time.
    if (before <= 0) return;
    const float seconds = static_cast<float>(now - before) * _gameSpeed;

    if (_isShakeByTime) {
        Wander(seconds);
    } else if (shakeMode == ShakeMode::Rotate) {
        // The last circle ends away from the centre and needs a way back, while a swing already
        // ends at 0.
        _curShakeNum > 0 ? Circle(seconds) : ComeToRest(seconds);
    } else {
        _curShakeNum > 0 ? Swing(seconds) : PlayOver();
    }
}

// Moves one leg and tells whether it has arrived. The sign of the speed says from which side the
// target is reached.
bool SwingLeg(float& frame, float target, float speed, float seconds) {
    frame = Advance(frame, seconds * speed, target);
    return (speed > 0 && frame >= target) || (speed < 0 && frame <= target);
}

// A swing has two legs, out from 0 to 1 and back from 1 to 0, with _repeatTimes at 1 on the way
// back. A numberShake of 2 thus takes four legs, and the count drops after the second and the
// fourth.
void Shake::Swing(float seconds) {
    const bool turns = SwingLeg(_shakeFrame, _shakeTarget, _shakeSpeed, seconds);

    // Sideways is a turn about the y axis.
    _newValue = _shakeFrame * Vector2(_volumeShakeXY.y, _volumeShakeXY.x) * PixelScale;
    DoShake(_newValue);
    if (!turns) return;
    const bool isBack = _repeatTimes == 1;
    if (isBack) --_curShakeNum;
    _shakeSpeed = -_shakeSpeed;
    _shakeTarget = isBack ? 1 : 0;
    _repeatTimes = isBack ? 0 : 1;
    Reset();
}

// Each frame draws a new random point and moves towards it by at most one step, so the speed
// limits how rough the shake is.
void Shake::Wander(float seconds) {
    const Vector2 point = Random::InsideUnitCircle();
    Vector2 target = point * Random::Range(shakeAmountMin, shakeAmountMax) * PixelScale;
    const float step = seconds * _shakeSpeed;

    if (Time::FromSeconds(_playTime) < Time::FromSeconds(_duration)) {
        _playTime += seconds;
    } else if (glm::length(_newValue) > step) {
        target = {};
    } else {
        return PlayOver();
    }
    _newValue = MoveTowards(_newValue, target, step);
    DoShake(_newValue);
}

void Shake::Circle(float seconds) {
    _shakeFrame = Advance(_shakeFrame, seconds * _shakeSpeed, 1);
    // The sign of the value sets the sense of rotation. At a quarter turn both signs give the same
    // point, but a positive value came from (0, r) and a negative one from (0, -r).
    const float turns = _rotateValue > 0 ? _shakeFrame : 1 - _shakeFrame;
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    _newValue = Vector2(std::sin(angle), std::cos(angle)) * _rotateValue;
    DoShake(_newValue);

    if (_shakeFrame < _shakeTarget) return;
    // Progress past the end of the circle is dropped, so each circle starts at the same angle.
    _shakeFrame = 0;
    --_curShakeNum;
}

void Shake::ComeToRest(float seconds) {
    // The first call alone stores the starting angles and restarts the progress, which the later
    // calls then use.
    if (!std::exchange(_isResume, true)) {
        constexpr float kFullTurn = 360;
        _vctResume = {std::fmod(_newValue.x, kFullTurn), std::fmod(_newValue.y, kFullTurn)};
        _shakeFrame = 0;
    }
    _shakeFrame = Advance(_shakeFrame, seconds / TimeResume, 1);
    // Fades in a straight line: from (0, 2), half of TimeResume leaves (0, 1).
    _newValue = (1 - _shakeFrame) * _vctResume;
    DoShake(_newValue);
    if (_shakeFrame >= 1) PlayOver();
}

// Chooses the amplitude of the next half swing.
void Shake::Reset() {
    if (shakeMode != ShakeMode::XYDirection) return;
    _volumeShakeXY = volumeShakeXY;
    if (shakeXYRandomX) {
        _volumeShakeXY.x = GetRandomValue(volumeShakeXYRandomX, volumeShakeXYRandomXLimit);
    }
    if (shakeXYRandomY) {
        _volumeShakeXY.y = GetRandomValue(volumeShakeXYRandomY, volumeShakeXYRandomYLimit);
    }
}

float Shake::GetRandomValue(Vector2 range, float limit) {
    const float value = Random::Range(range.x, range.y);
    // The limit bounds the size in both directions: with 3, a 5 becomes 3 and a -5 becomes -3. At
    // 0 or below it is off.
    return limit > 0 ? std::clamp(value, -limit, limit) : value;
}

void Shake::DoShake(Vector2 degrees) const {
    if (!shakeCamera) return;
    const Matrix4 turn = Trs({}, FromEuler({degrees, 0}), {1, 1, -1});
    // Built from the camera's transform each time, so shakes do not add up and the camera can
    // still move meanwhile.
    shakeCamera->SetViewMatrix(turn * shakeCamera->GetTransform().WorldToLocal());
}

}  // namespace Quenmar
