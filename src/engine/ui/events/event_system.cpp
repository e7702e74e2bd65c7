/*
 * Drives one Pointer for each mouse button and one for each finger, and keeps the selected object.
 * Update takes the mouse first and then the fingers; each is moved and hovered before it is
 * pressed or released, so that a press acts on what lies under it now. All of this shares one
 * State, which Reset replaces with a fresh one.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ui/events/pointer.h"

namespace Engine::EventSystem {
namespace {

struct State {
    std::array<Pointer, kMouseButtonCount> mouse{
        Pointer(Touch::kMouseFinger, MouseButton::Left, {}),
        Pointer(Touch::kMouseFinger, MouseButton::Right, {}),
        Pointer(Touch::kMouseFinger, MouseButton::Middle, {})};
    std::vector<Pointer> fingers;
    Ref<SceneObject> selected;
};

// Never deleted, so the references in it are not destroyed while the program exits.
State& state = *new State;

void UpdateMouse() {
    const Vector2 position = Input::MousePosition();
    const RaycastResult under = Input::MousePresent() ? Raycast(position) : RaycastResult();
    for (Pointer& pointer : state.mouse) pointer.MoveTo(position, under);

    Pointer& primary = state.mouse.front();
    // Only the left button's pointer hovers and scrolls; otherwise each enter, exit and scroll
    // would come three times.
    primary.Hover();
    if (Input::MouseScrollDelta() != Vector2()) primary.Scroll(Input::MouseScrollDelta());

    for (int i = 0; i < kMouseButtonCount; ++i) {
        // Press goes first, so that a button that went down and up within one frame still makes a
        // whole click.
        if (Input::GetMouseButtonDown(static_cast<MouseButton>(i))) state.mouse[i].Press();
        if (Input::GetMouseButtonUp(static_cast<MouseButton>(i))) state.mouse[i].Release();
    }
}

void UpdateFinger(const Touch& touch) {
    auto finger = std::find_if(state.fingers.begin(), state.fingers.end(),
                               [&](const Pointer& each) { return each.Id() == touch.fingerId; });
    if (finger == state.fingers.end()) {
        finger = state.fingers.emplace(finger, touch.fingerId, MouseButton::Left, touch.position);
    }
    finger->MoveTo(touch.position, Raycast(touch.position));
    finger->Hover();
    if (touch.phase == TouchPhase::Began) finger->Press();
    if (!touch.IsOver()) return;

    touch.phase == TouchPhase::Ended ? finger->Release() : finger->Cancel();
    // Moved onto nothing, the finger raises exit for everything it was over before it is
    // forgotten.
    finger->MoveTo(touch.position, {});
    finger->Hover();
    state.fingers.erase(finger);
}

}  // namespace

Ref<SceneObject> Selected() {
    return state.selected;
}

void SetSelected(const Ref<SceneObject>& object) {
    BaseEventData cause;
    SetSelected(object, cause);
}

void SetSelected(const Ref<SceneObject>& object, BaseEventData& cause) {
    const Ref<SceneObject> wanted = object;  // NOLINT(performance-*): a handler may change `object`
    if (wanted == state.selected) return;
    // The selection is emptied before Deselect goes out, so a handler that selects another object
    // finds none in the way, and its choice stands.
    Execute(std::exchange(state.selected, {}), EventTriggerType::Deselect, cause);
    if (state.selected) return;  // the handler has chosen another
    state.selected = wanted;
    Execute(wanted, EventTriggerType::Select, cause);
}

void Update() {
    UpdateMouse();
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != Touch::kMouseFinger) UpdateFinger(touch);
    }
}

void Reset() {
    state = {};
}

}  // namespace Engine::EventSystem
