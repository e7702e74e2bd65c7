#pragma once

#include <map>
#include <utility>

#include "engine/ui/events/event_handlers.h"

// Hands presses, releases and clicks on to the first element below its own. A release goes to the
// element that was given the press, wherever the pointer has moved since.
class PassEventBehaviour : public Engine::Component,
                           public Engine::PointerDownHandler,
                           public Engine::PointerUpHandler,
                           public Engine::PointerClickHandler {
public:
    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;

private:
    Engine::Ref<Engine::SceneObject> ElementBelow(const Engine::PointerEventData& event) const;

    // By pointer and button.
    std::map<std::pair<int, Engine::MouseButton>, Engine::Ref<Engine::SceneObject>> _pressed;
};
