#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace Testing {

// Reads the immediate-mode GUI as it was drawn in the latest frame:
//
//     mouse.Click(gui.PointOn("Close"));
class GuiProbe {
public:
    GuiProbe();
    GuiProbe(const GuiProbe&) = delete;
    GuiProbe& operator=(const GuiProbe&) = delete;
    ~GuiProbe();

    // Those of the labels and buttons, in the order drawn.
    const std::vector<std::string>& Texts() const { return _texts; }
    bool Shows(std::string_view text) const;

    // From the top left, as the GUI has it. Throws unless that text is shown.
    Engine::Rect AreaOf(std::string_view text) const;

    // The screen point at the middle of that area.
    Engine::Vector2 PointOn(std::string_view text) const { return ToScreen(AreaOf(text).Center()); }

    static Engine::Vector2 ToScreen(Engine::Vector2 guiPoint);

private:
    void Forget();
    void Note(std::string_view text, const Engine::Rect& area);

    std::vector<std::string> _texts;
    std::vector<Engine::Rect> _areas;
};

}  // namespace Testing
