#pragma once

#include <vector>

#include "engine/ui/events/event_data.h"

namespace Engine {

// Follows one finger or mouse button and raises its events. For the event system only.
class Pointer {
public:
    Pointer(int id, MouseButton button, Vector2 position);

    int Id() const { return _event.pointerId; }

    // Each frame, before anything else. `under` is what lies there.
    void MoveTo(Vector2 position, const RaycastResult& under);

    // Raises exit and enter for what the pointer has left and reached.
    void Hover();

    void Press();
    void Release();

    // A release that is no click.
    void Cancel();

    void Scroll(Vector2 notches);

private:
    void Drag();
    void Lift();
    void Send(const Ref<SceneObject>& target, EventTriggerType type);

    PointerEventData _event;
    std::vector<Ref<SceneObject>> _hovered;  // the object under it, then those above that

    // Who hears the rest of the press.
    Ref<SceneObject> _downTarget;
    Ref<SceneObject> _upTarget;
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragTarget;
};

}  // namespace Engine
