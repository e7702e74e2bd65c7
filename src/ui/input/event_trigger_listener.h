#pragma once

// Input.
//
// Small components that turn pointer input into hooks for game code, and give controls their
// feedback. The plainest hook is a listener, which takes one kind of event and no other, so that a
// click listener in a list does not swallow the list's drags:
//
//     EventTriggerListener::Get(*icon, EventTriggerType::PointerClick)
//         ->AddEventListener({this, &Bag::OnIconClicked});

#include <concepts>

#include "engine/base/event.h"
#include "engine/ui/events/event_handlers.h"

// Hands the events of one kind on to its actions, in the order added.
class EventTriggerListener : public Engine::Component {
public:
    using Callback = Engine::Event<Engine::BaseEventData&>;

    // The object's listener of that kind, added if it is missing unless `readOnly`. None for a kind
    // that has no class below.
    static Engine::Ref<EventTriggerListener> Get(Engine::SceneObject& object,
                                                 Engine::EventTriggerType type,
                                                 bool readOnly = false);

    void AddEventListener(Callback::Listener action) { callback.Add(std::move(action)); }

    // Throws.
    void AddEventListener(const std::invocable auto&) {
        throw Engine::Error("A listener without event data is not implemented");
    }

    // Removes every action, whatever the kind given.
    void RemoveEventListener(Engine::EventTriggerType) { callback.Clear(); }

    Callback& GetEventCallback() { return callback; }

    void Invoke(Engine::BaseEventData& event) const { callback(event); }

private:
    Callback callback;
};

class PointerEnterEventTriggerListener : public EventTriggerListener,
                                         public Engine::PointerEnterHandler {
public:
    void OnPointerEnter(Engine::PointerEventData& event) override { Invoke(event); }
};

class PointerExitEventTriggerListener : public EventTriggerListener,
                                        public Engine::PointerExitHandler {
public:
    void OnPointerExit(Engine::PointerEventData& event) override { Invoke(event); }
};

class PointerDownEventTriggerListener : public EventTriggerListener,
                                        public Engine::PointerDownHandler {
public:
    void OnPointerDown(Engine::PointerEventData& event) override { Invoke(event); }
};

class PointerUpEventTriggerListener : public EventTriggerListener, public Engine::PointerUpHandler {
public:
    void OnPointerUp(Engine::PointerEventData& event) override { Invoke(event); }
};

class BeginDragEventTriggerListener : public EventTriggerListener, public Engine::BeginDragHandler {
public:
    void OnBeginDrag(Engine::PointerEventData& event) override { Invoke(event); }
};

class DragEventTriggerListener : public EventTriggerListener, public Engine::DragHandler {
public:
    void OnDrag(Engine::PointerEventData& event) override { Invoke(event); }
};

class EndDragEventTriggerListener : public EventTriggerListener, public Engine::EndDragHandler {
public:
    void OnEndDrag(Engine::PointerEventData& event) override { Invoke(event); }
};

class DeselectEventTriggerListener : public EventTriggerListener, public Engine::DeselectHandler {
public:
    void OnDeselect(Engine::BaseEventData& event) override { Invoke(event); }
};

// Selects its object before it calls its actions.
class PointerClickEventTriggerListener : public EventTriggerListener,
                                         public Engine::PointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& event) override;

    // Plays a click without a pointer, at the point where the main camera shows the object.
    void OnPointerClickAuto();
};
