/*
 * Picks the listener component that serves one kind of event on an object, and implements the
 * click listener, which does more than forward its event. `Get` maps the event type to a concrete
 * class and leaves the lookup or creation to `Find`. A click, whether real or played by code, ends
 * in `OnPointerClick`, which moves the selection before it runs the actions.
 */
#include "ui/input/event_trigger_listener.h"

#include "core/extensions/scene_object_extension.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/events/event_system.h"

using namespace Engine;

namespace {

template <class T>
Ref<EventTriggerListener> Find(SceneObject& object, bool readOnly) {
    // With `readOnly` the object is left as it is, so the result may be null and has to be tested
    // before use.
    return readOnly ? object.GetComponent<T>() : SceneObjectExtension::GetOrAddComponent<T>(object);
}

}  // namespace

Ref<EventTriggerListener> EventTriggerListener::Get(SceneObject& object, EventTriggerType type,
                                                    bool readOnly) {
    using Type = EventTriggerType;
    switch (type) {
        case Type::PointerEnter: return Find<PointerEnterEventTriggerListener>(object, readOnly);
        case Type::PointerExit: return Find<PointerExitEventTriggerListener>(object, readOnly);
        case Type::PointerDown: return Find<PointerDownEventTriggerListener>(object, readOnly);
        case Type::PointerUp: return Find<PointerUpEventTriggerListener>(object, readOnly);
        case Type::PointerClick: return Find<PointerClickEventTriggerListener>(object, readOnly);
        case Type::Drag: return Find<DragEventTriggerListener>(object, readOnly);
        case Type::Deselect: return Find<DeselectEventTriggerListener>(object, readOnly);
        case Type::BeginDrag: return Find<BeginDragEventTriggerListener>(object, readOnly);
        case Type::EndDrag: return Find<EndDragEventTriggerListener>(object, readOnly);
        default: return {};
    }
}

void PointerClickEventTriggerListener::OnPointerClick(PointerEventData& event) {
    EventSystem::SetSelected(Owner(), event);
    Invoke(event);
}

void PointerClickEventTriggerListener::OnPointerClickAuto() {
    PointerEventData event;
    event.position = RectUtility::WorldToScreenPoint(GetTransform().Position(), Camera::Main());
    // Press and release share one point, so the made-up click shows no travel between them.
    event.pressPosition = event.position;
    EventSystem::SetSelected(Owner());
    OnPointerClick(event);
}
