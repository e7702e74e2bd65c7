/*
 * Moves a number along an evenly accelerated path and passes it to OnValueChange. The chained
 * setters only store their values; Open hands the play mode, delays, limit and finish callback to
 * PlayTween, so changes to those wait for the next Open. ChangeValue reads the start value, speed,
 * acceleration and duration from the fields on each call, so a SetValue during a run alters the
 * path at once.
 */
#include "tween/tweeners/value_tweener.h"

#include "engine/base/log.h"

namespace Quenmar {

using namespace Engine;

void ValueTweener::Describe(Fields<ValueTweener>& fields) {
    fields.Add("value_start", &ValueTweener::value_start);
    fields.Add("value_speed", &ValueTweener::value_speed);
    fields.Add("value_addSpeed", &ValueTweener::value_addSpeed);
    fields.Add("value_time", &ValueTweener::value_time);
    fields.Add("value_startDelay_time", &ValueTweener::value_startDelay_time);
    fields.Add("value_overStay_time", &ValueTweener::value_overStay_time);
    fields.Add("play_mode", &ValueTweener::play_mode);
    fields.Add("limit_number", &ValueTweener::limit_number);
    fields.Add("ignore_time_scale", &ValueTweener::ignore_time_scale);
}

ValueTweener& ValueTweener::SetTweenerPlayMode(EN_TweenerPlayMode _mode) {
    play_mode = _mode;
    return *this;
}

ValueTweener& ValueTweener::SetLimitNumber(int _number) {
    limit_number = _number;
    return *this;
}

ValueTweener& ValueTweener::SetOverCallBack(Delegate<> _action) {
    over_call_back = std::move(_action);
    return *this;
}

ValueTweener& ValueTweener::SetStartDelayTime(float _time) {
    value_startDelay_time = _time;
    return *this;
}

ValueTweener& ValueTweener::SetOverDelayTime(float _time) {
    value_overStay_time = _time;
    return *this;
}

ValueTweener& ValueTweener::SetIgnoreTimeScale(bool _scale) {
    ignore_time_scale = _scale;
    return *this;
}

ValueTweener& ValueTweener::SetValue(const Ref<Transform>& /*_tr*/, float _value_start,
                                     float _value_speed, float _value_addSpeed, float _duration,
                                     EventValueChange _eventValueChange) {
    value_start = _value_start;
    value_speed = _value_speed;
    value_addSpeed = _value_addSpeed;
    value_time = _duration;
    OnValueChange = std::move(_eventValueChange);
    return *this;
}

void ValueTweener::Open() {
    // Returns before PlayTween, so this call does not start over a run that is already under way.
    if (value_time <= 0) {
        Log::Error("");
        return;
    }
    PlayTween(play_mode, value_time, value_startDelay_time, value_overStay_time, limit_number,
              over_call_back, ignore_time_scale);
}

// The mean of the first and last speed is exact for constant acceleration. From 10, at speed 2
// with 4 added a second over 3 seconds, half progress gives time 1.5, last speed 8, mean 5 and
// value 17.5.
void ValueTweener::ChangeValue(float _prossValue) {
    const float time = value_time * _prossValue;
    const float meanSpeed = (value_speed + (value_speed + time * value_addSpeed)) * 0.5f;
    OnValueChange(time > 0 ? value_start + time * meanSpeed : value_start);
}

void ValueTweener::Resume() {
    Discard();
}

}  // namespace Quenmar
