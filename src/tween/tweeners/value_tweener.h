#pragma once

#include "engine/scene/transform.h"
#include "tween/tweeners/base_tweener.h"

namespace Quenmar {

// Hands a number that changes at a constant acceleration to a callback each step, and then destroys
// itself. The settings take effect at Open.
class ValueTweener : public BaseTweener {
public:
    using EventValueChange = Engine::Delegate<float>;

    EventValueChange OnValueChange;

    static void Describe(Engine::Fields<ValueTweener>& fields);

    ValueTweener& SetTweenerPlayMode(EN_TweenerPlayMode _mode);
    ValueTweener& SetLimitNumber(int _number);
    ValueTweener& SetOverCallBack(Engine::Delegate<> _action);
    ValueTweener& SetStartDelayTime(float _time);
    ValueTweener& SetOverDelayTime(float _time);
    ValueTweener& SetIgnoreTimeScale(bool _scale);

    // `_tr` is not used.
    ValueTweener& SetValue(const Engine::Ref<Engine::Transform>& _tr, float _value_start,
                           float _value_speed, float _value_addSpeed, float _duration,
                           EventValueChange _eventValueChange);

    // Starts it, or starts it over. Without a duration it logs an error.
    void Open();

    // The value stays where it is, and the finish callback is not called.
    void Kill() { Resume(); }

protected:
    void ChangeValue(float _prossValue) override;
    void Resume() override;

private:
    float value_start = 0;
    float value_speed = 0;     // a second
    float value_addSpeed = 0;  // a second squared
    float value_time = 0;      // seconds, as are the next two
    float value_startDelay_time = 0;
    float value_overStay_time = 0;
    EN_TweenerPlayMode play_mode = EN_TweenerPlayMode::Once;
    int limit_number = 0;
    Engine::Delegate<> over_call_back;
    bool ignore_time_scale = false;
};

}  // namespace Quenmar
