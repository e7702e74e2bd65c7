/*
 * Draws controls and reports what the pointer did to them in the same call. Interactive controls
 * go through TakePointer, which gives ImGui an id, asks it about hovering and pressing, and
 * records the visible area as covered; the look is then drawn from that answer. ImGui remembers a
 * press between frames under the id, while values such as a toggle's state or a scroll position
 * stay with the caller. Surface() has to come before other ImGui calls, since it starts the frame
 * on first use and throws outside a pass.
 */
#include "engine/ui/gui/gui.h"

#include <bit>
#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/scene/screen.h"
#include "engine/ui/gui/gui_pass.h"
#include "engine/ui/input.h"

namespace Engine::Gui {
namespace {

constexpr Color kPanelColor{0.06f, 0.07f, 0.12f, 0.95f};
constexpr Color kFaceColor{0.12f, 0.13f, 0.22f, 0.88f};
constexpr Color kEdgeColor{1, 1, 1, 0.35f};
constexpr Color kMarkColor{0.95f, 0.95f, 0.98f, 1};

// How far a plain face goes towards its tint, and towards white under the pointer.
constexpr float kTintShare = 0.55f;
constexpr float kHoveredShare = 0.1f;
constexpr float kHeldShare = 0.25f;

// In pixels.
constexpr float kRounding = 6;
constexpr float kToggleSide = 16;
constexpr float kToggleInset = 3;
constexpr float kSliderHeight = 12;
constexpr float kBarThickness = 16;
constexpr double kWheelStep = 60;

ImRect ToBox(const Rect& area) {
    return {area.x, area.y, area.Max().x, area.Max().y};
}

ImU32 Pack(Color color) {
    // The four colour bytes are reused as they lie in memory; GuiPass::Submit casts them back the
    // same way.
    return std::bit_cast<ImU32>(Color32::From(color));
}

ImDrawList& Surface() {
    return GuiPass::Get().Surface();
}

// Also tells ImGui that the control is still there.
ImGuiID Identify(const Rect& area, const void* identity = nullptr) {
    // The address itself is hashed, not what it points to. Without one the area's bytes are, so
    // moving a control by a pixel gives it another id.
    const ImGuiID id =
        identity ? ImHashData(&identity, sizeof(void*)) : ImHashData(&area, sizeof area);
    ImGui::KeepAliveID(id);
    return id;
}

// Clips what is drawn while it lives.
struct Clip {
    // True intersects with the clip already in force, so a nested clip cannot show more than its
    // surroundings. A copy would pop twice, hence the deleted ones.
    explicit Clip(const ImRect& box) { ImGui::PushClipRect(box.Min, box.Max, true); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip() { ImGui::PopClipRect(); }
};

struct Pointing {
    ImGuiID id = 0;
    bool isHovered = false;
    bool isHeld = false;
    bool isClicked = false;
};

Pointing TakePointer(const Rect& area, const void* identity = nullptr) {
    const ImDrawList& surface = Surface();
    Pointing pointing{Identify(area, identity)};
    ImRect box = ToBox(area);
    // ItemAdd refuses an area that is clipped away. The control then reports nothing and covers
    // nothing.
    if (!ImGui::ItemAdd(box, pointing.id)) return pointing;

    pointing.isClicked =
        ImGui::ButtonBehavior(box, pointing.id, &pointing.isHovered, &pointing.isHeld);
    ImGui::SetItemAllowOverlap();  // a control drawn later may still take the press

    // Only the visible part keeps the pointer from what lies below: a button half scrolled out of
    // view covers just its other half.
    box.ClipWithFull({surface.GetClipRectMin(), surface.GetClipRectMax()});
    GuiPass::Get().Cover({box.Min.x, box.Min.y, box.GetWidth(), box.GetHeight()});
    return pointing;
}

void DrawTexture(const Rect& area, const std::shared_ptr<const Texture>& texture, Color tint) {
    const ImRect box = ToBox(area);
    ImDrawList& surface = Surface();
    // The top left corner takes v = 1, because v runs upwards in the texture while y runs
    // downwards here.
    surface.AddImage(GuiPass::Get().Use(texture), box.Min, box.Max, {0, 1}, {1, 0}, Pack(tint));
}

void DrawPlainFace(const Rect& area, const Pointing& pointing, Color tint = Color::White()) {
    // White means no tint, so the face keeps its own colour instead of turning paler.
    Color color = tint == Color::White() ? kFaceColor : Lerp(kFaceColor, tint, kTintShare);
    if (pointing.isHeld || pointing.isHovered) {
        color = Lerp(color, Color::White(), pointing.isHeld ? kHeldShare : kHoveredShare);
    }
    const ImRect box = ToBox(area);
    Surface().AddRectFilled(box.Min, box.Max, Pack(color), kRounding);
    Surface().AddRect(box.Min, box.Max, Pack(kEdgeColor), kRounding);
}

void DrawMark(const ImRect& box) {
    Surface().AddRectFilled(box.Min, box.Max, Pack(kMarkColor), kRounding);
}

// Returns the position, moved if the bar is being dragged.
double ScrollBar(const Rect& track, ImGuiAxis axis, double position, float shown, double content) {
    // ImGui scrolls in whole pixels. The rounded value is returned only during a drag, so a
    // resting position of 10.4 does not become 10.
    ImS64 pixels = std::llround(position);
    const bool isHeld =
        ImGui::ScrollbarEx(ToBox(track), Identify(track), axis, &pixels, std::llround(shown),
                           std::llround(content), ImDrawFlags_RoundCornersNone);
    return isHeld && content > shown ? static_cast<double>(pixels) : position;
}

}  // namespace

void Picture(const Rect& area, const std::shared_ptr<const Texture>& texture) {
    if (texture) DrawTexture(area, texture, Color::White());
}

void Panel(const Rect& area, const std::shared_ptr<const Texture>& texture) {
    // The answer is ignored: the call is made so that the panel takes the pointer and covers its
    // area.
    TakePointer(area);
    DrawTexture(area, texture ? texture : Texture::White(), texture ? Color::White() : kPanelColor);
}

bool Button(const Rect& area, std::string_view text, const Style& style, const void* identity) {
    const Pointing pointing = TakePointer(area, identity);
    // A held button without a pressed picture keeps its normal one.
    const bool looksPressed = pointing.isHeld && style.pressedBackground;
    if (const auto& face = looksPressed ? style.pressedBackground : style.background) {
        DrawTexture(area, face, style.tint);
    } else {
        DrawPlainFace(area, pointing, style.tint);
    }

    ImRect inside = ToBox(area);
    inside.Expand(-style.padding);
    const Clip clip(inside);
    // Label applies the padding itself, so it gets the full area; only the clip is shrunk here.
    Label(area, text, style);
    return pointing.isClicked;
}

bool Toggle(const Rect& area, bool isOn) {
    const Pointing pointing = TakePointer(area);
    // Flipped before drawing, so the mark shows the new state in the same frame.
    if (pointing.isClicked) isOn = !isOn;

    // The whole area takes the press, though the face is only a 16 pixel square at its left. The
    // mark, inset by 3 on each side, is 10 wide.
    const Rect face{area.x, area.y + kToggleInset, kToggleSide, kToggleSide};
    DrawPlainFace(face, pointing);
    ImRect mark = ToBox(face);
    mark.Expand(-kToggleInset);
    if (isOn) DrawMark(mark);
    return isOn;
}

float Slider(const Rect& area, float value, float min, float max) {
    const Pointing pointing = TakePointer(area);
    const Rect track{area.x, area.y, area.width, std::min(area.height, kSliderHeight)};

    // As a fraction, since ImGui aborts on a range that it cannot handle.
    constexpr float kStart = 0, kEnd = 1;
    // A value of 30 between 20 and 60 becomes 0.25.
    float fraction = Clamp01((value - min) / (max - min));
    ImRect grab;
    // SliderBehavior moves the value only while this id is active, which the press in TakePointer
    // brings about. It also fills in `grab`, so the mark is drawn afterwards.
    const bool isMoved =
        ImGui::SliderBehavior(ToBox(track), pointing.id, ImGuiDataType_Float, &fraction, &kStart,
                              &kEnd, "%f", ImGuiSliderFlags_NoRoundToFormat, &grab);
    DrawPlainFace(track, pointing);
    DrawMark(grab);
    // An untouched value goes back as it came, neither clamped nor altered by the trip through a
    // fraction.
    return isMoved ? Lerp(min, max, fraction) : value;
}

bool Covers(Vector2 screenPoint) {
    // Covered areas count from the top: y = 100 on a screen 1080 high is looked up at 980.
    return GuiPass::Get().Covers({screenPoint.x, Screen::Size().y - screenPoint.y});
}

ScrollView::ScrollView(const Rect& area, Point& position, Point contentSize)
    : _viewport{area.x, area.y, area.width - kBarThickness, area.height - kBarThickness} {
    Surface();
    const ImRect window = ToBox(_viewport);
    if (ImGui::IsMouseHoveringRect(window.Min, window.Max)) {
        // A vertical step of 1 lowers the position by 60 pixels, towards the beginning of the
        // content.
        position += Point(Input::MouseScrollDelta()) * Point(kWheelStep, -kWheelStep);
    }
    // Content smaller than the viewport would give a negative end; zero keeps the clamp's bounds
    // in order.
    const Point end = glm::max(contentSize - Point(_viewport.Size()), Point(0));
    position = glm::clamp(position, Point(0), end);

    GuiPass::Get().Cover(area);
    position.x = ScrollBar({area.x, window.Max.y, _viewport.width, kBarThickness}, ImGuiAxis_X,
                           position.x, _viewport.width, contentSize.x);
    position.y = ScrollBar({window.Max.x, area.y, kBarThickness, _viewport.height}, ImGuiAxis_Y,
                           position.y, _viewport.height, contentSize.y);
    // Whole pixels for Place, while the caller's position keeps its fraction.
    _position = glm::round(position);
    // Pushed after the bars, which lie outside the viewport and would be clipped away. The
    // destructor pops it, so the view must end before the pass does.
    ImGui::PushClipRect(window.Min, window.Max, true);
}

ScrollView::~ScrollView() {
    ImGui::PopClipRect();
}

Rect ScrollView::Place(Point corner, Vector2 size) const {
    // Subtracted as doubles and only then narrowed: beyond about 16.7 million a float can no
    // longer hold every whole pixel, but the difference near the viewport is small.
    const Vector2 min = _viewport.Min() + Vector2(corner - _position);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace Engine::Gui
