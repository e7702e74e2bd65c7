/*
 * Hides an object and shows it again by a delayed call, timed from what is left on the component's
 * own clock.
 */
#include "tween/timed/g_delay.h"

using namespace Engine;

namespace {
constexpr const char* kDelayFunc = "DelayFunc";
}

void GDelayedShow::Describe(Fields<GDelayedShow>& fields) {
    fields.Inherit<GComp>();
    fields.Add("delayTime", &GDelayedShow::delayTime);
    fields.AddMethod(kDelayFunc, &GDelayedShow::DelayFunc);
}

void GDelayedShow::ChangeGameTimeScale(float gameTimeScale) {
    if (_isDeal) return;
    CancelInvoke(kDelayFunc);
    // Books the time so far at the old speed, before the new one is stored. With a delay of 3, 1
    // second gone and a new speed of 2, the call comes after 1 second.
    UpdateTime();
    if (HasReached(delayTime)) return DelayFunc();

    _gameTimeScale = gameTimeScale;
    if (gameTimeScale > 0)
        Invoke(kDelayFunc, static_cast<float>((delayTime - _time) / gameTimeScale));
}

void GDelayedShow::HideAndWait() {
    Owner().SetActive(false);
    // Must precede InitCompData, whose call of ChangeGameTimeScale returns at once while this is
    // true.
    _isDeal = false;
    InitCompData();
}

void GDelayedShow::DelayFunc() {
    _isDeal = true;
    Owner().SetActive(true);
}

void GDelay::Describe(Fields<GDelay>& fields) {
    fields.Inherit<GDelayedShow>();
    fields.AddMethod("Start", &GDelay::OnStarted);
}

void GDelayActive::OnEnabled() {
    if (!std::exchange(_isSwitch, false)) HideAndWait();
}

void GDelayActive::DelayFunc() {
    // Set before the object is shown, or OnEnabled would hide it again.
    _isSwitch = true;
    GDelayedShow::DelayFunc();
}
