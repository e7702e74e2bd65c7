/*
 * Sorts SDL's events by type and queues those of the mouse and of fingers with Input. Positions
 * arrive relative to the window and go through ToScreenPoint first, so the engine sees them in its
 * own screen's terms.
 */
#include "player/input_events.h"

#include <limits>

#include <SDL_events.h>

#include "engine/ui/input.h"

namespace Host {

using namespace Engine;

namespace {

// Presses and releases both come here, told apart by the event's type. Further buttons, such as
// those on a mouse's side, match none of the lines and are dropped.
void QueueButton(const SDL_MouseButtonEvent& event, const Window& window) {
    const auto queue = [&](MouseButton button) {
        Input::QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                window.ToScreenPoint({event.x, event.y}));
    };
    if (event.button == SDL_BUTTON_LEFT) queue(MouseButton::Left);
    if (event.button == SDL_BUTTON_RIGHT) queue(MouseButton::Right);
    if (event.button == SDL_BUTTON_MIDDLE) queue(MouseButton::Middle);
}

void QueueFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const Window& window) {
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id fits an int and is not
    // negative: 0x80000005 becomes 5.
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives a finger's place as a fraction of the window: 0.5 across a width of 800 is 400.
    Input::QueueTouch(id, phase, window.ToScreenPoint(Vector2(event.x, event.y) * window.Size()));
}

}  // namespace

void QueueInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Input::QueueMouseMove(window.ToScreenPoint({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return QueueButton(event.button, window);
        case SDL_MOUSEWHEEL:
            return Input::QueueMouseWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return QueueFinger(event.tfinger, TouchPhase::Began, window);
        case SDL_FINGERMOTION: return QueueFinger(event.tfinger, TouchPhase::Moved, window);
        case SDL_FINGERUP: return QueueFinger(event.tfinger, TouchPhase::Ended, window);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::QueueMouseLeave();
            return;
        default: return;
    }
}

}  // namespace Host
