/*
 * Turns queued host events into a picture of the mouse and the touches that holds still for a
 * frame. The Queue functions only append; BeginFrame clears what belonged to the last frame, then
 * offers events in order to the State::Take overloads until one refuses. The getters read the same
 * shared state, so they show nothing new until BeginFrame has run. Mouse events also pass through
 * the touch overload, under kMouseFinger.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

namespace Engine::Input {
namespace {

struct MouseMove {
    Vector2 position;
};
struct MouseClick {
    MouseButton button;
    bool down;
    Vector2 position;
};
struct MouseWheel {
    Vector2 notches;
};
struct MouseLeave {};

struct ButtonState {
    bool held = false;
    bool changed = false;
};

// Each Take applies one event, or refuses it if it has to wait for the next frame.
struct State {
    std::vector<std::variant<MouseMove, MouseClick, MouseWheel, MouseLeave, Touch>> queue;
    std::vector<Touch> touches;
    std::array<ButtonState, kMouseButtonCount> buttons;
    Vector2 mouse;
    Vector2 wheel;
    bool mousePresent = false;

    ButtonState& Of(MouseButton button) { return buttons.at(static_cast<int>(button)); }

    bool AnyButtonChanged() const {
        return std::any_of(buttons.begin(), buttons.end(), [](auto b) { return b.changed; });
    }

    bool Take(const MouseMove& move) {
        if (AnyButtonChanged()) return false;
        mouse = move.position;
        mousePresent = true;
        return Take(Touch{Touch::kMouseFinger, TouchPhase::Moved, mouse});
    }

    // The move goes first, so its refusal holds back the click too, and a frame shows at most one
    // button change. Press at (10,10) and release at (12,10) between frames: the first frame takes
    // the press, the next the release.
    bool Take(const MouseClick& click) {
        if (!Take(MouseMove{click.position})) return false;
        // A repeated press or release moves the mouse but does not count as a change.
        if (Of(click.button).held == click.down) return true;
        Of(click.button) = {click.down, true};
        if (click.button != MouseButton::Left) return true;
        return Take(
            Touch{Touch::kMouseFinger, click.down ? TouchPhase::Began : TouchPhase::Ended, mouse});
    }

    bool Take(const MouseWheel& turn) {
        wheel += turn.notches;
        return true;
    }

    bool Take(MouseLeave) {
        if (AnyButtonChanged()) return false;
        mousePresent = false;
        return true;
    }

    bool Take(const Touch& event) {
        const auto known = std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) {
            return touch.fingerId == event.fingerId;
        });
        // Only Began opens a touch. Other phases of an unknown finger are dropped as taken, which
        // is why a mouse move without the left button makes no touch.
        if (known == touches.end()) {
            const bool first = event.fingerId == Touch::kMouseFinger;
            if (event.phase == TouchPhase::Began) {
                touches.insert(first ? touches.begin() : touches.end(), event);
            }
            return true;
        }
        // A touch that began or ended in this frame must stay visible as such, so its next event
        // waits.
        if (known->phase == TouchPhase::Began || known->IsOver()) return false;

        if (event.phase == TouchPhase::Began) {  // its end was never reported
            // The refused Began stays queued; the next BeginFrame erases the canceled touch and
            // then takes it as new.
            known->phase = TouchPhase::Canceled;
            return false;
        }
        if (event.IsOver() || event.position != known->position) *known = event;
        return true;
    }
};

State& state = *new State;

}  // namespace

bool MousePresent() {
    return state.mousePresent;
}

Vector2 MousePosition() {
    return state.mouse;
}

Vector2 MouseScrollDelta() {
    return state.wheel;
}

bool GetMouseButton(MouseButton button) {
    return state.Of(button).held;
}

bool GetMouseButtonDown(MouseButton button) {
    return state.Of(button).changed && state.Of(button).held;
}

bool GetMouseButtonUp(MouseButton button) {
    return state.Of(button).changed && !state.Of(button).held;
}

std::span<const Touch> Touches() {
    // The span is valid only until BeginFrame or Reset changes the vector.
    return state.touches;
}

void QueueMouseMove(Vector2 position) {
    state.queue.emplace_back(MouseMove{position});
}

void QueueMouseButton(MouseButton button, bool down, Vector2 position) {
    state.queue.emplace_back(MouseClick{button, down, position});
}

void QueueMouseWheel(Vector2 notches) {
    state.queue.emplace_back(MouseWheel{notches});
}

void QueueMouseLeave() {
    state.queue.emplace_back(MouseLeave{});
}

void QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    state.queue.emplace_back(Touch{fingerId, phase, position});
}

void BeginFrame() {
    // Must come before the phases are overwritten, or ended touches would live on as Stationary.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
    for (ButtonState& button : state.buttons) button.changed = false;
    state.wheel = {};

    const auto take = [](const auto& event) { return state.Take(event); };
    // Stops at the first refusal, even if later events could be taken, so that order is kept.
    auto next = state.queue.begin();
    while (next != state.queue.end() && std::visit(take, *next)) ++next;
    state.queue.erase(state.queue.begin(), next);
}

void Reset() {
    // Events still in the queue are dropped as well.
    state = {};
}

}  // namespace Engine::Input
