#pragma once

// Tweens.
//
// A tween is a component on the object that it animates, so it cannot outlive that object, and the
// manager keeps no list. It takes its first step inside the call that starts it and one at the end
// of each frame, without easing. It destroys itself when it finishes, is killed or is disabled;
// only the first of these calls the finish callback. Its callbacks may kill it, start it over or
// destroy its object.
//
//     if (auto fade = TweenManager::Instance().CreateValueTweener(panel, 0.3f, setAlpha)) {
//         fade->SetOverCallBack(close).Open();
//     }

#include "core/singleton.h"
#include "engine/scene/rect_transform.h"
#include "tween/tweeners/transform_tweener.h"
#include "tween/tweeners/value_tweener.h"

namespace Quenmar {

class TweenDefine {};

// Makes and kills tweens. Given no transform, or a duration that is not positive, an operation
// makes nothing. A tweener that it returns has not been opened.
class TweenManager : public Singleton<TweenManager> {
public:
    using TransformRef = Engine::Ref<Engine::Transform>;

    // From 0 to 1.
    Engine::Ref<ValueTweener> CreateValueTweener(const TransformRef& _tr, float _duration,
                                                 ValueTweener::EventValueChange _eventValueChange);

    // From one value to another; none if they are equal.
    Engine::Ref<ValueTweener> CreateValueTweener(const TransformRef& _tr, float _value_start,
                                                 float _value_over, float _duration,
                                                 ValueTweener::EventValueChange _eventValueChange);

    // From a value, with a speed and an acceleration.
    Engine::Ref<ValueTweener> CreateValueTweener(const TransformRef& _tr, float _value_start,
                                                 float _value_speed, float _value_addSpeed,
                                                 float _duration,
                                                 ValueTweener::EventValueChange _eventValueChange);

    Engine::Ref<ValueTweener> ChangeScale(const TransformRef& _tr, Engine::Vector3 _scale_start,
                                          Engine::Vector3 _scale_over, float _duration,
                                          float _startDelay_time = 0, float _overStay_time = 0);

    // Kills the object's value tweens, then moves its anchored position.
    void ChangeRectTransformPos(const Engine::Ref<Engine::RectTransform>& _rectTr,
                                Engine::Vector2 _start_pos, Engine::Vector2 _end_pos, float _time,
                                float _start_delay_time = 0, Engine::Delegate<> _callBack = {});

    // `_isClearSameTypeTweener` first kills the object's tweens of this type, and with it
    // `_isResumeStartInfo` puts back the value that they started from.
    void ChangeTransform(EN_TransformTweenerType _type, EN_TweenerPlayMode _play_mode,
                         const TransformRef& _tr, Engine::Vector3 _target_pos, float _duration,
                         Engine::Delegate<> _callBack, int _limitNumber, float _start_delayTime,
                         float _over_stayTime, bool _is_ignoreTimeScale,
                         bool _isClearSameTypeTweener, bool _isResumeStartInfo);

    // Once, on game time, with both of those switches on.
    void ChangeTransform(EN_TransformTweenerType _type, const TransformRef& _tr,
                         Engine::Vector3 _target_pos, float _duration, float _start_delayTime = 0,
                         float _over_stayTime = 0, Engine::Delegate<> _callBack = {});

    // Kills the value tweens on the object of a transform, or of any other component.
    void KillValueTweener(const Engine::Ref<Engine::Component>& t);
};

}  // namespace Quenmar
