/*
 * Forwards pointer events to the element under this one. A press finds that element by a raycast
 * and files it under the pointer and button; the release with the same key takes it out again,
 * while a click makes its own lookup. `ElementBelow` relies on the hits being ordered from the top
 * down.
 */
#include "ui/input/pass_event_behaviour.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/ui/events/event_system.h"

using namespace Engine;

void PassEventBehaviour::OnPointerDown(PointerEventData& event) {
    const Ref<SceneObject> below = ElementBelow(event);
    _pressed[{event.pointerId, event.button}] = below;
    EventSystem::Execute(below, EventTriggerType::PointerDown, event);
}

void PassEventBehaviour::OnPointerUp(PointerEventData& event) {
    // Extracting removes the entry, so a later release cannot reuse it. If there is no entry, or
    // its element is null, the release goes to whatever is below now.
    const auto press = _pressed.extract({event.pointerId, event.button});
    const Ref<SceneObject> target = press && press.mapped() ? press.mapped() : ElementBelow(event);
    EventSystem::Execute(target, EventTriggerType::PointerUp, event);
}

void PassEventBehaviour::OnPointerClick(PointerEventData& event) {
    EventSystem::Execute(ElementBelow(event), EventTriggerType::PointerClick, event);
}

// Every hit is an active raycast target. Going only downwards is what ends a stack of these.
Ref<SceneObject> PassEventBehaviour::ElementBelow(const PointerEventData& event) const {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(event.position);
    const auto isOwn = [&](const RaycastResult& hit) { return hit.object.Get() == &Owner(); };
    const auto isWithin = [&](const RaycastResult& hit) {
        return hit.object->GetTransform().IsChildOf(GetTransform());
    };

    // Without a graphic of its own, it is hit through its children.
    auto own = std::find_if(hits.begin(), hits.end(), isOwn);
    if (own == hits.end()) own = std::find_if(hits.begin(), hits.end(), isWithin);

    // With hits A, own, B, the search starts at own and gives B. If neither lookup found a hit,
    // `own` is the end, the test never runs, and the result is null.
    const auto below = std::find_if(own, hits.end(), [&](const RaycastResult& hit) {
        return hit.object != own->object && hit.object != event.pointerCurrentRaycast.object;
    });
    return below != hits.end() ? below->object : nullptr;
}
