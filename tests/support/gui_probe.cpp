/*
 * Records each text that the GUI draws together with its area, so that a test can find it. Both
 * lists are emptied at the BeforeGui stage and filled again by TextDrawn, so between frames they
 * hold the latest drawing.
 */
#include "support/gui_probe.h"

#include <algorithm>

#include "engine/scene/frame.h"
#include "engine/scene/screen.h"
#include "engine/ui/gui/gui.h"

namespace Testing {

using namespace Engine;

GuiProbe::GuiProbe() {
    Frame::On(Frame::Stage::BeforeGui).Add(this, &GuiProbe::Forget);
    Gui::TextDrawn().Add(this, &GuiProbe::Note);
}

GuiProbe::~GuiProbe() {
    Frame::On(Frame::Stage::BeforeGui).Remove(this, &GuiProbe::Forget);
    Gui::TextDrawn().Remove(this, &GuiProbe::Note);
}

bool GuiProbe::Shows(std::string_view text) const {
    return std::ranges::find(_texts, text) != _texts.end();
}

Rect GuiProbe::AreaOf(std::string_view text) const {
    if (!Shows(text)) throw Error("The GUI does not show \"{}\"", text);
    // The two lists share their indices. Of equal texts, the first one drawn is found.
    return _areas[std::ranges::find(_texts, text) - _texts.begin()];
}

Vector2 GuiProbe::ToScreen(Vector2 guiPoint) {
    // On a screen 400 high, a GUI y of 30 becomes 370.
    return {guiPoint.x, Screen::Size().y - guiPoint.y};
}

void GuiProbe::Forget() {
    _texts.clear();
    _areas.clear();
}

void GuiProbe::Note(std::string_view text, const Rect& area) {
    _texts.emplace_back(text);
    _areas.push_back(area);
}

}  // namespace Testing
