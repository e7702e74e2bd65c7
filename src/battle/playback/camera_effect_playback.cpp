// The black mask, the shake and the focus of a camera effect, and their pause and resume.

#include "battle/data/camera_effect_event.h"
#include "engine/scene/camera.h"
#include "tween/shake.h"
#include "tween/tween_manager.h"

namespace Quenmar::BattleSkill {

using namespace Engine;
using Mode = BattleCameraFocusMode;

namespace {

bool IsTweened(CameraEffectType type) {
    return type == CameraEffectType::BlackMask || type == CameraEffectType::Focus ||
           type == CameraEffectType::ResumeFocus;
}

}  // namespace

// Starts the effect and stores what later steps, Pause and Resume need, since they get no such
// arguments. A negative duration, or a mask effect without a mask, starts nothing.
void CameraEffectEvent::Execute(bool reversedPlay, bool isUseSelfCamp, int playAtkPos,
                                int playDefPos, const Ref<SceneObject>& maskGo,
                                const Ref<Camera>& camera, FocusAction focusAction,
                                ResumeAction resumeAction) {
    if (duration < 0) return;
    _reversedPlay = reversedPlay;
    _maskGo = maskGo;

    switch (static_cast<CameraEffectType>(eType)) {
        case CameraEffectType::BlackMask:
            if (!maskGo) return;
            maskGo->SetActive(true);
            KillTween();
            _tweenTime = 0;
            // The mask's tween changes nothing while it runs; it only counts the time until
            // EndRest hides the mask again.
            return PlayRest(duration);
        case CameraEffectType::Shake: return PlayShake(camera);
        case CameraEffectType::Focus:
            _focusAction = std::move(focusAction);
            return PlayFocus(isUseSelfCamp, playAtkPos, playDefPos);
        case CameraEffectType::ResumeFocus:
            _resumeAction = std::move(resumeAction);
            KillTween();
            _tweenTime = 0;
            return PlayRest(duration);
    }
}

void CameraEffectEvent::PlayShake(const Ref<Camera>& camera) {
    if (!camera) return;
    // The component stays on the camera and is used again by later shakes, so settings of an
    // earlier one remain until they are overwritten.
    _shakeCom = camera->GetComponent<Shake>();
    if (!_shakeCom) _shakeCom = camera->Owner().AddComponent<Shake>();
    Shake& shake = *_shakeCom;
    shake.shakeCamera = camera;
    shake.ChangeGameSpeed(1);
    shake.ignoreTimeScale = false;
    shake.SetShakeMode(shake_mode);

    // A mirrored show may mirror the swing too.
    const float sign = ignoreReversed && _reversedPlay ? -1 : 1;
    switch (shake.shakeMode) {
        case Shake::ShakeMode::XYDirection:
            shake.numberShake = shake_number;
            shake.shakeSpeed = shake_speed;
            shake.shakeXYRandomX = shake_volumeXY_randomX;
            shake.shakeXYRandomY = shake_volumeXY_randomY;
            shake.volumeShakeXYRandomX = {shake_volumeXY_randomX_min, shake_volumeXY_randomX_max};
            shake.volumeShakeXYRandomY = {shake_volumeXY_randomY_min, shake_volumeXY_randomY_max};
            shake.volumeShakeXYRandomXLimit = shake_volumeXY_randomX_limit;
            shake.volumeShakeXYRandomYLimit = shake_volumeXY_randomY_limit;
            // Only the horizontal part turns: with sign -1 a volume of (3, 2) becomes (-3, 2).
            shake.volumeShakeXY = {sign * shake_volumeXY_x, shake_volumeXY_y};
            break;
        case Shake::ShakeMode::AreaRandom2D:
            shake.shakeDuration = duration;
            shake.shakeSpeed = shake_speed;
            shake.shakeAmountMin = shake_amountMin;
            shake.shakeAmountMax = shake_amountMax;
            break;
        case Shake::ShakeMode::Rotate:
            shake.numberShake = shake_number;
            shake.shakeSpeed = shake_speed;
            shake.volumeShakeRotate = sign * shake_volumeRotate;
            break;
    }
    shake.Play();
}

// Turns the focus type into a mode and keeps it in _focusMode for the steps and for Resume. A type
// or slot that yields no mode reports None once at progress 1 and starts no tween.
void CameraEffectEvent::PlayFocus(bool isUseSelfCamp, int playAtkPos, int playDefPos) {
    KillTween();
    _focusMode = Mode::None;
    if (focus_type == static_cast<int>(CameraFocusType::None))
        return _focusAction(Mode::None, 1, {});

    const bool reversed = _reversedPlay;
    Mode mode = Mode::None;
    switch (static_cast<CameraFocusType>(focus_type)) {
        case CameraFocusType::Target:
            mode = GetHeroFocusMode(isUseSelfCamp ? playAtkPos : playDefPos, reversed);
            break;
        case CameraFocusType::TargetCamp: mode = reversed ? Mode::Left : Mode::Right; break;
        // The attacker stands on the left in a normal show, hence !reversed: slot 2 gives
        // LeftFront, and RightFront in a reversed show.
        case CameraFocusType::User: mode = GetHeroFocusMode(playAtkPos, !reversed); break;
        case CameraFocusType::UserCamp: mode = reversed ? Mode::Right : Mode::Left; break;
        case CameraFocusType::Centre: mode = Mode::Centre; break;
        case CameraFocusType::None: break;
    }
    if (mode == Mode::None) return _focusAction(Mode::None, 1, FocusOffset());

    _focusMode = mode;
    _tweenTime = 0;
    PlayRest(duration);
}

// A reversed show mirrors it sideways: (30, 10) becomes (-30, 10).
Vector2 CameraEffectEvent::FocusOffset() const {
    return {_reversedPlay ? -focus_offsetX : focus_offsetX, focus_offsetY};
}

// The ranges are the front, middle and back columns of a camp. Slot 5 with isLeft false gives
// Right; a slot outside 1 to 10 gives None.
Mode CameraEffectEvent::GetHeroFocusMode(int heroPos, bool isLeft) {
    if (heroPos >= 1 && heroPos <= 3) return isLeft ? Mode::LeftFront : Mode::RightFront;
    if (heroPos >= 4 && heroPos <= 7) return isLeft ? Mode::Left : Mode::Right;
    if (heroPos >= 8 && heroPos <= 10) return isLeft ? Mode::LeftBack : Mode::RightBack;
    return Mode::None;
}

// Plays the last `remaining` seconds of the effect: the whole duration from Execute, less after a
// pause. If no tween is made, the effect jumps straight to its end, so the mask is still hidden.
void CameraEffectEvent::PlayRest(float remaining) {
    const Ref<Transform> host = _maskGo ? _maskGo->GetTransform().Parent() : nullptr;
    _tween = TweenManager::Instance().CreateValueTweener(
        host, remaining, {this, [this, remaining](float p) { StepRest(remaining, p); }});
    if (!_tween) return EndRest();
    _tween->SetOverCallBack({this, &CameraEffectEvent::EndRest}).Open();
}

void CameraEffectEvent::StepRest(float remaining, float p) {
    // p spans only the rest, so the time already spent is added back. With a duration of 2 and 0.5
    // remaining, p = 0.5 gives 1.5 + 0.25 = 1.75.
    _tweenTime = (duration - remaining) + remaining * p;
    switch (static_cast<CameraEffectType>(eType)) {
        case CameraEffectType::Focus: return _focusAction(_focusMode, p, FocusOffset());
        case CameraEffectType::ResumeFocus: return _resumeAction(p);
        default: return;
    }
}

void CameraEffectEvent::EndRest() {
    // Marks the effect as finished: a later Resume then finds nothing remaining and does not start
    // it over.
    _tweenTime = duration;
    switch (static_cast<CameraEffectType>(eType)) {
        case CameraEffectType::BlackMask:
            if (_maskGo) _maskGo->SetActive(false);
            return;
        case CameraEffectType::Focus: return _focusAction(_focusMode, 1, FocusOffset());
        case CameraEffectType::ResumeFocus: return _resumeAction(1);
        default: return;
    }
}

void CameraEffectEvent::KillTween() {
    if (_tween) _tween->Kill();
    _tween = nullptr;
}

// A tween is killed rather than held. Its progress survives in _tweenTime, from which Resume
// starts a new one.
void CameraEffectEvent::Pause() {
    const auto type = static_cast<CameraEffectType>(eType);
    if (type == CameraEffectType::Shake) {
        if (_shakeCom) _shakeCom->ChangeGameSpeed(0);
    } else if (IsTweened(type)) {
        KillTween();
    }
}

void CameraEffectEvent::Resume() {
    const auto type = static_cast<CameraEffectType>(eType);
    if (type == CameraEffectType::Shake) {
        if (_shakeCom) _shakeCom->ChangeGameSpeed(1);
        return;
    }
    if (!IsTweened(type)) return;

    // Resume can come without a Pause before it, and two tweens must not drive the same effect.
    KillTween();
    // Such a focus never had a tween, so it is reported once more instead of being timed.
    if (type == CameraEffectType::Focus && _focusMode == Mode::None) {
        return _focusAction(Mode::None, 1, FocusOffset());
    }
    const float remaining = duration - _tweenTime;
    if (remaining > 0) PlayRest(remaining);
}

}  // namespace Quenmar::BattleSkill
