#pragma once

#include "engine/ui/events/event_handlers.h"
#include "tween/tweeners/value_tweener.h"

// Scales its object while it is pressed.
class UIButtonScaleHelper : public Engine::Component,
                            public Engine::PointerDownHandler,
                            public Engine::PointerUpHandler {
public:
    enum class EButtonType { BIGTOSMALLER, SMALLERTOBIG, CUSTOM };
    friend const char* EnumNames(EButtonType) { return "BIGTOSMALLER SMALLERTOBIG CUSTOM"; }

    EButtonType eType = EButtonType::BIGTOSMALLER;  // for authoring tools
    float targetScale = 1.1f;                       // a factor of the scale that it started with
    float duration = 0.1f;                          // seconds each way
    bool showPointDown = true;                      // switches the whole effect

    static void Describe(Engine::Fields<UIButtonScaleHelper>& fields);

    void OnPointerDown(Engine::PointerEventData&) override { AddTween(true); }
    void OnPointerUp(Engine::PointerEventData&) override { AddTween(false); }

private:
    void OnStarted() override;
    void OnDisabled() override;

    void AddTween(bool isDown);

    Engine::Ref<Engine::Transform> _tr;  // from the start on
    Engine::Vector3 _originVector;
    Engine::Ref<Quenmar::ValueTweener> _valueTween;
};
