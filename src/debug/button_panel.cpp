/*
 * Places controls with a cursor that is kept in unscaled units; Take turns it into pixels and
 * moves it to the right.
 */
#include "debug/button_panel.h"

#include <cmath>

#include "engine/scene/screen.h"

namespace Quenmar {

using namespace Engine;

// A full row needs 5 * (200 + 8) + 8 = 1048. A screen 524 wide gives a scale of 0.5 and turns a
// font size of 50 into 25.
ButtonPanel::ButtonPanel(Gui::Style style)
    : _style(std::move(style)),
      _scale(std::min(1.0f, Screen::Size().x / (kButtonsPerRow * (kButtonSize.x + kGap) + kGap))) {
    _style.fontSize = static_cast<int>(std::lround(_style.fontSize * _scale));
}

bool ButtonPanel::Button(std::string_view title, Color tint) {
    _style.tint = tint;
    return Gui::Button(Take(kButtonSize), title, _style);
}

void ButtonPanel::Label(std::string_view text) {
    Gui::Style style = _style;
    style.alignment = Alignment::MiddleLeft;
    Gui::Label(Take(kLabelSize), text, style);
}

void ButtonPanel::EndRow() {
    if (_next.x > kGap) _next = {kGap, _next.y + kButtonSize.y + kGap};
}

Rect ButtonPanel::Take(Vector2 size) {
    // Corner and size are rounded separately, so equal controls keep equal pixel sizes wherever
    // they fall.
    const Vector2 corner = glm::round(_next * _scale);
    _next.x += size.x + kGap;
    return Rect::FromMinMax(corner, corner + glm::round(size * _scale));
}

}  // namespace Quenmar
