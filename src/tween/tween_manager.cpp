/*
 * Builds tweens by adding a tweener component to the target's object. The CreateValueTweener
 * overloads lead to the one that takes a speed and an acceleration, which adds the component and
 * hands it the settings. ChangeScale and ChangeRectTransformPos drive their property through a
 * value from 0 to 1; the first leaves Open to its caller, the second calls it. ChangeTransform
 * uses a TransformTweener instead, which starts at once.
 */
#include "tween/tween_manager.h"

namespace Quenmar {

using namespace Engine;

Ref<ValueTweener> TweenManager::CreateValueTweener(
    const TransformRef& _tr, float _duration, ValueTweener::EventValueChange _eventValueChange) {
    return CreateValueTweener(_tr, 0, 1, _duration, std::move(_eventValueChange));
}

Ref<ValueTweener> TweenManager::CreateValueTweener(
    const TransformRef& _tr, float _value_start, float _value_over, float _duration,
    ValueTweener::EventValueChange _eventValueChange) {
    if (_value_start == _value_over || _duration <= 0) return {};
    // The duration is checked above because it divides here. Going from 2 to 10 in 4 seconds gives
    // a speed of 2 a second, with no acceleration.
    const float speed = (_value_over - _value_start) / _duration;
    return CreateValueTweener(_tr, _value_start, speed, 0, _duration, std::move(_eventValueChange));
}

Ref<ValueTweener> TweenManager::CreateValueTweener(
    const TransformRef& _tr, float _value_start, float _value_speed, float _value_addSpeed,
    float _duration, ValueTweener::EventValueChange _eventValueChange) {
    if (!_tr || _duration <= 0) return {};
    return _tr->Owner().AddComponent<ValueTweener>()->SetValue(
        _tr, _value_start, _value_speed, _value_addSpeed, _duration, std::move(_eventValueChange));
}

Ref<ValueTweener> TweenManager::ChangeScale(const TransformRef& _tr, Vector3 _scale_start,
                                            Vector3 _scale_over, float _duration,
                                            float _startDelay_time, float _overStay_time) {
    // The lambda copies the transform reference and both scales, since it runs long after this
    // call has returned.
    Ref<ValueTweener> tweener = CreateValueTweener(_tr, _duration, [=](float value) {
        _tr->SetLocalScale(Lerp(_scale_start, _scale_over, value));
    });
    if (tweener) tweener->SetStartDelayTime(_startDelay_time).SetOverDelayTime(_overStay_time);
    return tweener;
}

void TweenManager::ChangeRectTransformPos(const Ref<RectTransform>& _rectTr, Vector2 _start_pos,
                                          Vector2 _end_pos, float _time, float _start_delay_time,
                                          Delegate<> _callBack) {
    // Comes before the new tweener is added, which it would otherwise kill too. It also runs when
    // no tween can be made: a time of 0 stops the old tweens, moves nothing and drops the
    // callback.
    KillValueTweener(_rectTr);
    const Ref<ValueTweener> tweener = CreateValueTweener(_rectTr, _time, [=](float value) {
        _rectTr->SetAnchoredPosition(Lerp(_start_pos, _end_pos, value));
    });
    if (!tweener) return;
    tweener->SetOverCallBack(std::move(_callBack)).SetStartDelayTime(_start_delay_time).Open();
}

void TweenManager::ChangeTransform(EN_TransformTweenerType _type, EN_TweenerPlayMode _play_mode,
                                   const TransformRef& _tr, Vector3 _target_pos, float _duration,
                                   Delegate<> _callBack, int _limitNumber, float _start_delayTime,
                                   float _over_stayTime, bool _is_ignoreTimeScale,
                                   bool _isClearSameTypeTweener, bool _isResumeStartInfo) {
    if (!_tr || _duration <= 0) return;
    SceneObject& object = _tr->Owner();
    if (_isClearSameTypeTweener) {
        // Destroy ignores tweeners of another type, so a move and a scale can run side by side.
        // The loop must finish before the new tweener is added and reads its start value: after a
        // restore, the new tween begins from the old one's start and not from a point midway.
        for (const auto& tweener : object.GetComponents<TransformTweener>()) {
            tweener->Destroy(_isResumeStartInfo, _type);
        }
    }
    object.AddComponent<TransformTweener>()->ChangeTransform(
        _type, _play_mode, _tr, _target_pos, _duration, _start_delayTime, _over_stayTime,
        _limitNumber, std::move(_callBack), _is_ignoreTimeScale);
}

void TweenManager::ChangeTransform(EN_TransformTweenerType _type, const TransformRef& _tr,
                                   Vector3 _target_pos, float _duration, float _start_delayTime,
                                   float _over_stayTime, Delegate<> _callBack) {
    ChangeTransform(_type, EN_TweenerPlayMode::Once, _tr, _target_pos, _duration,
                    std::move(_callBack), /*_limitNumber=*/1, _start_delayTime, _over_stayTime,
                    /*_is_ignoreTimeScale=*/false, /*_isClearSameTypeTweener=*/true,
                    /*_isResumeStartInfo=*/true);
}

void TweenManager::KillValueTweener(const Ref<Component>& t) {
    if (!t) return;
    // Takes in every value tweener on the object, whatever it animates, so a scale tween from
    // ChangeScale stops as well.
    for (const auto& tweener : t->Owner().GetComponents<ValueTweener>()) tweener->Kill();
}

}  // namespace Quenmar
