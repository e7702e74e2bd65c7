#pragma once

// Input for tests of the UI. It goes the way that a player's does: into the input queue, and from
// there through the event system. Every call runs the frames that it takes.

#include <string_view>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/input.h"
#include "support/engine_test.h"

namespace Testing {

// The screen point at which the middle of a rectangle shows, or some other fraction of it.
Engine::Vector2 PointOn(const Engine::SceneObject& object, Engine::Vector2 fraction = {0.5f, 0.5f});

// A mouse button or a finger. Points are pixels from the bottom left of the screen.
class TestPointer {
public:
    static TestPointer Mouse(Engine::MouseButton button = Engine::MouseButton::Left);
    static TestPointer Finger(int id = 0);

    // One frame each.
    void Press(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point);
    void Release();
    void Cancel();                                               // a finger only
    void Wheel(Engine::Vector2 point, Engine::Vector2 notches);  // the mouse only

    // To `point` in even steps, one a frame. A drag begins with the step that passes the threshold,
    // so what is dragged moves that much less than the pointer.
    void Slide(Engine::Vector2 point, int frames = kSlideFrames);

    void Click(Engine::Vector2 point);
    void Click(const Engine::SceneObject& object) { Click(PointOn(object)); }
    void Click(const Engine::Component& component) { Click(component.Owner()); }

    // Comes to rest before it lets go, so nothing glides on.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = kSlideFrames);

    // Lets go at full speed.
    void Fling(Engine::Vector2 from, Engine::Vector2 to, int frames = kSlideFrames);

private:
    static constexpr int kSlideFrames = 10;

    TestPointer(int finger, Engine::MouseButton button) : _finger(finger), _button(button) {}

    void Feed(Engine::TouchPhase phase, Engine::Vector2 point);

    int _finger;
    Engine::MouseButton _button;
    Engine::Vector2 _position;
};

// EngineTest with an overlay canvas, on which a unit is a pixel, and something to point with.
class UiTest : public EngineTest {
protected:
    UiTest();

    // A template given as JSON text, on the canvas.
    Engine::Ref<Engine::SceneObject> BuildUi(std::string_view json) const {
        return Build(json, canvas->GetTransform());
    }

    // An object that covers `area`, given from the bottom left of `parent` or of the screen.
    Engine::Ref<Engine::SceneObject> AddRect(
        std::string name, const Engine::Rect& area,
        const Engine::Ref<Engine::SceneObject>& parent = {}) const;

    Engine::Ref<Engine::Canvas> canvas;
    TestPointer mouse = TestPointer::Mouse();
    TestPointer finger = TestPointer::Finger();
};

}  // namespace Testing
