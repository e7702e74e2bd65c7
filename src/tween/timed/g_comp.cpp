/*
 * Keeps a clock that adds the engine's elapsed time multiplied by the current speed, and moves
 * only when UpdateTime runs.
 */
#include "tween/timed/g_comp.h"

#include "tween/read_clock.h"

using namespace Engine;

void GComp::Describe(Fields<GComp>& fields) {
    fields.Add("ignoreTimeScale", &GComp::ignoreTimeScale);
}

void GComp::InitCompData() {
    _time = 0;
    _nowTime = Quenmar::ReadClock(ignoreTimeScale);
    _passTime = 0;
    // The call is virtual and GDelayedShow schedules its show in it, so the fields above must be
    // reset first.
    ChangeGameTimeScale(1);
}

void GComp::UpdateTime() {
    const double now = Quenmar::ReadClock(ignoreTimeScale);
    _passTime = now - std::exchange(_nowTime, now);
    _time += _gameTimeScale * _passTime;
}

bool GComp::HasReached(float seconds) const {
    return Time::FromSeconds(_time) >= Time::FromSeconds(seconds);
}
