#pragma once

// The immediate-mode GUI, for tools and debugging.
//
// A component draws its controls anew in each OnGui, and learns from the same call what the user
// did with them:
//
//     void Cheats::OnGui() {
//         if (Gui::Button({10, 10, 200, 60}, "加金币")) gold += 100;
//     }
//
// Rectangles are pixels from the TOP left of the screen. The GUI lies above everything else, and a
// later control covers an earlier one, for the pointer too. It follows one pointer at a time: the
// mouse or the first finger. Drawing outside OnGui throws.
//
// Dear ImGui does the pointing, clipping and batching. It is started by the first control of a
// frame, so a frame without any costs nothing. Text comes from the engine's default font, which
// draws a glyph when it is first needed.

#include <memory>
#include <string_view>

#include "engine/base/event.h"
#include "engine/media/graphics/texture.h"
#include "engine/ui/layout/alignment.h"

namespace Engine::Gui {

struct Style {
    int fontSize = 18;
    Color textColor = Color::White();
    Alignment alignment = Alignment::MiddleCenter;
    float padding = 0;  // between a control's edge and its text

    // A button's face is stretched over it. Without one it gets a plain look.
    std::shared_ptr<const Texture> background;
    std::shared_ptr<const Texture> pressedBackground;  // while it is held
    Color tint = Color::White();                       // of the face
};

// The text is neither wrapped nor clipped.
void Label(const Rect& area, std::string_view text, const Style& style = {});

// Nothing for null.
void Picture(const Rect& area, const std::shared_ptr<const Texture>& texture);

// A background, dark for null, that keeps the pointer from whatever lies under it.
void Panel(const Rect& area, const std::shared_ptr<const Texture>& texture = nullptr);

// True in the frame in which a press on it ends on it. The text is clipped. From frame to frame a
// control is known by its area, so one that may move while it is held needs an `identity`.
bool Button(const Rect& area, std::string_view text, const Style& style = {},
            const void* identity = nullptr);

// Each is drawn at the top of its area, and returns the value as the user has left it.
bool Toggle(const Rect& area, bool isOn);
float Slider(const Rect& area, float value, float min, float max);

// The room that a text takes. May be called at any time.
Vector2 Measure(std::string_view text, int fontSize);

// Whether a control or a panel of the latest pass lies at a screen point (from the bottom left).
// Canvases get no pointer events there.
bool Covers(Vector2 screenPoint);

// Raised with the text and the area of each label and button drawn: how a test finds them.
Event<std::string_view, const Rect&>& TextDrawn();

// A window on larger content, with both scroll bars. What is drawn while it lives is clipped to it.
class ScrollView {
public:
    // Doubles, since a float cannot count the pixels of a million rows.
    using Point = glm::dvec2;

    // Moves `position` as the bars and the wheel ask, and keeps it within the content.
    ScrollView(const Rect& area, Point& position, Point contentSize);
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;
    ~ScrollView();

    // The area without the bars.
    const Rect& Viewport() const { return _viewport; }

    // Where a rectangle of the content lies on the screen.
    Rect Place(Point corner, Vector2 size) const;

private:
    Rect _viewport;
    Point _position;
};

}  // namespace Engine::Gui
