/*
 * Carries one press from its start to its end, with one _event that every handler is given. Press
 * settles who hears of the down, up, click and drag, and those objects keep the press wherever the
 * pointer goes. MoveTo turns movement into drags, and Release sends up, then click, then the end
 * of the drag. Cancel is a Release whose click target has been emptied.
 */
#include "engine/ui/events/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/ui/events/event_system.h"

namespace Engine {
namespace {

using EventSystem::FindHandler;
using Type = EventTriggerType;
using Objects = std::vector<Ref<SceneObject>>;

bool IsWithin(const Ref<SceneObject>& object, const Ref<SceneObject>& ancestor) {
    return object && ancestor && object->GetTransform().IsChildOf(ancestor->GetTransform());
}

bool Contains(const Objects& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// One that only listens for the beginning or the end does not take the drag from a list above it.
Ref<SceneObject> FindDragTarget(const Ref<SceneObject>& hit) {
    for (const Type type : {Type::Drag, Type::BeginDrag, Type::EndDrag}) {
        if (Ref<SceneObject> target = FindHandler(hit, type)) return target;
    }
    return {};
}

}  // namespace

Pointer::Pointer(int id, MouseButton button, Vector2 position) {
    _event.pointerId = id;
    _event.button = button;
    _event.position = position;
}

void Pointer::MoveTo(Vector2 position, const RaycastResult& under) {
    // The exchange stores the new position and gives back the old one: from (10, 10) to (13, 14)
    // the delta is (3, 4).
    _event.delta = position - std::exchange(_event.position, position);
    _event.pointerCurrentRaycast = under;
    if (_dragTarget && _event.delta != Vector2()) Drag();
}

void Pointer::Hover() {
    SceneObject* under = _event.pointerCurrentRaycast.object.Get();
    if (under ? !_hovered.empty() && _hovered.front().Get() == under : _hovered.empty()) return;

    // Only the difference is told, exits first. When the pointer goes from one button to another
    // in the same panel, the panel is in both lists and hears nothing.
    const Objects before = std::exchange(_hovered, {});
    for (; under; under = under->Parent()) _hovered.emplace_back(under);
    for (const Ref<SceneObject>& object : before) {
        if (!Contains(_hovered, object)) Send(object, Type::PointerExit);
    }
    for (const Ref<SceneObject>& object : _hovered) {
        if (!Contains(before, object)) Send(object, Type::PointerEnter);
    }
}

void Pointer::Press() {
    _event.delta = {};
    _event.pressPosition = _event.position;
    _event.pointerPressRaycast = _event.pointerCurrentRaycast;
    // Set again for each press, since a handler may have cleared it during the last one.
    _event.useDragThreshold = true;

    const Ref<SceneObject> hit = _event.pointerPressRaycast.object;
    // A press within the selected object keeps the selection; a press on nothing clears it.
    if (!IsWithin(hit, EventSystem::Selected())) EventSystem::SetSelected({}, _event);

    // All four are found before PointerDown is sent, so what its handler rearranges does not
    // change who hears the rest.
    _downTarget = FindHandler(hit, Type::PointerDown);
    _upTarget = FindHandler(hit, Type::PointerUp);
    _clickTarget = FindHandler(hit, Type::PointerClick);
    _dragTarget = FindDragTarget(hit);

    // Nothing above the object that took the press hears of its end.
    if (IsWithin(_downTarget, _upTarget)) _upTarget = {};

    Send(_downTarget, Type::PointerDown);
    Send(_dragTarget, Type::InitializePotentialDrag);
}

void Pointer::Release() {
    const Ref<SceneObject> pressed = std::exchange(_clickTarget, {});
    // Looked up before Lift, so that a PointerUp handler that hides or moves objects cannot cost
    // the click.
    const Ref<SceneObject> released =
        FindHandler(_event.pointerCurrentRaycast.object, Type::PointerClick);
    Lift();
    // Two empty targets also match, but sending to an empty one does nothing.
    if (pressed == released) Send(pressed, Type::PointerClick);
    if (_event.dragging) Send(_dragTarget, Type::EndDrag);
    _dragTarget = {};
    _event.dragging = false;
}

void Pointer::Cancel() {
    _clickTarget = {};
    Release();
}

void Pointer::Scroll(Vector2 notches) {
    _event.scrollDelta = notches;
    Send(FindHandler(_event.pointerCurrentRaycast.object, Type::Scroll), Type::Scroll);
    _event.scrollDelta = {};
}

void Pointer::Drag() {
    if (!_event.dragging) {
        const float travel = glm::distance(_event.position, _event.pressPosition);
        // The distance is straight from the press, not along the path. At a threshold of 10, an
        // offset of (6, 7) is about 9.2 and waits, while (6, 8) is 10 and drags.
        if (_event.useDragThreshold && travel < EventSystem::kDragThreshold) return;
        _event.dragging = true;
        _clickTarget = {};
        Send(_dragTarget, Type::BeginDrag);

        // A button in a list lets go as soon as the list moves.
        if (_dragTarget != _downTarget && _dragTarget != _upTarget) Lift();
    }
    Send(_dragTarget, Type::Drag);
}

void Pointer::Lift() {
    // An up target that is still set here lies below the down target, or there is no down target.
    // The exchange empties each before its handler runs, so a second Lift sends nothing.
    Send(std::exchange(_upTarget, {}), Type::PointerUp);
    Send(std::exchange(_downTarget, {}), Type::PointerUp);
}

void Pointer::Send(const Ref<SceneObject>& target, EventTriggerType type) {
    EventSystem::Execute(target, type, _event);
}

}  // namespace Engine
