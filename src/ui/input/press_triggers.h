#pragma once

#include <optional>

#include "engine/scene/observable_trigger.h"
#include "engine/ui/events/event_handlers.h"

// Tells a long press, which may repeat while it is held, from a click. It runs on game time.
class LongPressTrigger : public Engine::ObservableTrigger,
                         public Engine::PointerDownHandler,
                         public Engine::PointerUpHandler,
                         public Engine::PointerExitHandler,
                         public Engine::PointerClickHandler {
public:
    float IntervalSecond = 1;  // until the first long press
    float IntervalRepeatSecond = 0.1f;
    bool EnableRepeat = true;

    // A click with the left button, during which no long press fired.
    Engine::Event<> onClick;

    static void Describe(Engine::Fields<LongPressTrigger>& fields);

    Engine::Observable<>& OnLongPressAsObservable() { return onLongPointerDown; }

    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData&) override { EndTouch(); }
    void OnPointerExit(Engine::PointerEventData&) override { EndTouch(); }
    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void RaiseOnCompletedOnDestroy() override { onLongPointerDown.OnCompleted(); }

    void EndTouch();

    Engine::Subject<> onLongPointerDown;
    float Interval = 0;   // the wait now in force
    float raiseTime = 0;  // seconds held since the last firing
    bool isTouching = false;
    bool isFireLongPress = false;
};

// Fires at a press that follows another within `IntervalSecond` of real time. A third press begins
// a new pair.
class DoubleClickTrigger : public Engine::ObservableTrigger, public Engine::PointerDownHandler {
public:
    float IntervalSecond = 0.25f;

    static void Describe(Engine::Fields<DoubleClickTrigger>& fields);

    Engine::Observable<>& OnDoubleClickAsObservable() { return onDoubleClick; }

    void OnPointerDown(Engine::PointerEventData& event) override;

private:
    void RaiseOnCompletedOnDestroy() override { onDoubleClick.OnCompleted(); }

    Engine::Subject<> onDoubleClick;
    std::optional<double> raiseTime;  // the deadline for the second press
};
