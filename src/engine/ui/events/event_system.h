#pragma once

// The event system turns the mouse and the fingers into events on UI objects. It is always there: a
// scene needs no component for it.
//
// At the start of each frame every pointer is cast against the graphics, topmost first. An event
// goes to the nearest object, from the one that was hit upwards, that handles its kind, and there
// to every handler in component order. A handler may destroy anything; what it throws is logged.

#include <vector>

#include "engine/ui/events/event_data.h"

namespace Engine::EventSystem {

// How far a pressed pointer moves before it drags, in pixels.
inline constexpr float kDragThreshold = 10;

// The raycast targets under a screen point, topmost first.
std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

// The first of them; its object is empty if there is none.
RaycastResult Raycast(Vector2 screenPoint);

// Gives the event to the handlers on `target`, which may be empty. A pointer's kind of event needs
// a PointerEventData.
void Execute(const Ref<SceneObject>& target, EventTriggerType type, BaseEventData& event);

// The nearest object from `start` upwards that handles this kind, or none.
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start, EventTriggerType type);

// One object at a time is selected. A press outside it deselects it.
Ref<SceneObject> Selected();
void SetSelected(const Ref<SceneObject>& object);
void SetSelected(const Ref<SceneObject>& object, BaseEventData& cause);

// For the frame loop.
void Update();
void Reset();

}  // namespace Engine::EventSystem
