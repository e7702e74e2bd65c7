// How an event of each kind finds its handlers.

#include "engine/base/log.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"

namespace Engine::EventSystem {
namespace {

// Whether the component is a handler; it is also called if there is an event.
template <class Handler, class Data>
bool Offer(Component& component, void (Handler::*method)(Data&), BaseEventData* event) {
    // A cast across to an unrelated base, which is why Component has to be polymorphic; it gives
    // null for a component that does not derive from the handler.
    auto* handler = dynamic_cast<Handler*>(&component);
    // The cast by reference throws if a pointer's kind of event comes with data that is no
    // PointerEventData.
    if (handler && event) (handler->*method)(dynamic_cast<Data&>(*event));
    return handler != nullptr;
}

// FindHandler passes no event and only asks, while Execute passes one to be delivered. Both go
// through here, so they agree on who handles a kind.
bool Offer(Component& to, EventTriggerType type, BaseEventData* event) {
    if (!to.IsActiveAndEnabled()) return false;
    // A trigger with an entry for this kind takes the event here, and the switch is not reached.
    if (const auto* trigger = dynamic_cast<EventTrigger*>(&to); trigger && trigger->Handles(type)) {
        if (event) trigger->Raise(type, *event);
        return true;
    }

    using enum EventTriggerType;
    switch (type) {
        case PointerEnter: return Offer(to, &PointerEnterHandler::OnPointerEnter, event);
        case PointerExit: return Offer(to, &PointerExitHandler::OnPointerExit, event);
        case PointerDown: return Offer(to, &PointerDownHandler::OnPointerDown, event);
        case PointerUp: return Offer(to, &PointerUpHandler::OnPointerUp, event);
        case PointerClick: return Offer(to, &PointerClickHandler::OnPointerClick, event);
        case InitializePotentialDrag:
            return Offer(to, &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
        case BeginDrag: return Offer(to, &BeginDragHandler::OnBeginDrag, event);
        case Drag: return Offer(to, &DragHandler::OnDrag, event);
        case EndDrag: return Offer(to, &EndDragHandler::OnEndDrag, event);
        case Scroll: return Offer(to, &ScrollHandler::OnScroll, event);
        case Select: return Offer(to, &SelectHandler::OnSelect, event);
        case Deselect: return Offer(to, &DeselectHandler::OnDeselect, event);
        case Submit: return Offer(to, &SubmitHandler::OnSubmit, event);
        // Drop, UpdateSelected, Move and Cancel have no handler type, so only an EventTrigger can
        // take them.
        default: return false;
    }
}

}  // namespace

void Execute(const Ref<SceneObject>& target, EventTriggerType type, BaseEventData& event) {
    if (!target) return;
    const auto components = target->Components();
    // Runs over a copy, since a handler may add or destroy components of the target.
    for (const auto& component : std::vector(components.begin(), components.end())) {
        // Guarded one by one, so that a handler that throws does not keep the event from those
        // after it.
        Log::Guard([&] { Offer(*component, type, &event); });
    }
}

// The search includes `start` itself and passes over components that are not active and enabled.
// An empty `start` gives an empty result.
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start, EventTriggerType type) {
    for (SceneObject* object = start.Get(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (Offer(*component, type, nullptr)) return object;
        }
    }
    return {};
}

}  // namespace Engine::EventSystem
