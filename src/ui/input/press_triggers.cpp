/*
 * Times presses to tell long presses, clicks and double presses apart. For `LongPressTrigger`, a
 * press starts the wait, `OnFrame` adds up the time held and fires, and a release or exit stops
 * it. `DoubleClickTrigger` needs no frame updates, as it compares each press with a deadline left
 * by an earlier one.
 */
#include "ui/input/press_triggers.h"

#include "engine/base/clock.h"

using namespace Engine;

void LongPressTrigger::Describe(Fields<LongPressTrigger>& fields) {
    fields.Add("IntervalSecond", &LongPressTrigger::IntervalSecond);
    fields.Add("IntervalRepeatSecond", &LongPressTrigger::IntervalRepeatSecond);
    fields.Add("EnableRepeat", &LongPressTrigger::EnableRepeat);
}

void LongPressTrigger::OnPointerDown(PointerEventData&) {
    // Taken here, so that a wait set by code after the enable counts for the first press too.
    if (!isTouching) Interval = IntervalSecond;
    isTouching = true;

    // A long press that slid off had no click to clear it.
    isFireLongPress = false;
}

void LongPressTrigger::OnPointerClick(PointerEventData& event) {
    if (!event.IsPrimary()) return;
    // The exchange runs first, so the flag is cleared even while the component is disabled.
    if (!std::exchange(isFireLongPress, false) && IsActiveAndEnabled()) onClick();
}

void LongPressTrigger::OnEnabled() {
    EndTouch();
    isFireLongPress = false;
}

void LongPressTrigger::OnFrame() {
    if (!isTouching) return;
    raiseTime += Time::DeltaTime();
    if (raiseTime < Interval) return;
    // The excess counts towards the next wait: with waits of 1 and 0.1, firing at 1.03 leaves
    // 0.03, so the next is due 0.07 later.
    raiseTime -= Interval;
    Interval = IntervalRepeatSecond;
    isTouching = EnableRepeat;
    isFireLongPress = true;
    onLongPointerDown.OnNext();
}

void LongPressTrigger::EndTouch() {
    isTouching = false;
    raiseTime = 0;
}

void DoubleClickTrigger::Describe(Fields<DoubleClickTrigger>& fields) {
    fields.Add("IntervalSecond", &DoubleClickTrigger::IntervalSecond);
}

void DoubleClickTrigger::OnPointerDown(PointerEventData&) {
    if (raiseTime && Time::RealTime() < *raiseTime) {
        raiseTime.reset();
        onDoubleClick.OnNext();
    } else {
        raiseTime = Time::RealTime() + IntervalSecond;
    }
}
