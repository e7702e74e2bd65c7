#pragma once

#include "engine/ui/gui/gui.h"

namespace Quenmar {

// The large buttons of a bench, in rows from the top left of the screen. Make one in each OnGui.
// On a screen that is too narrow for a row of five, everything shrinks alike.
class ButtonPanel {
public:
    static constexpr int kFontSize = 50;
    static constexpr int kButtonsPerRow = 5;

    static constexpr Engine::Color kPlain = Engine::Color::White();
    static constexpr Engine::Color kYellow{1, 0.92f, 0.016f};
    static constexpr Engine::Color kGreen{0, 1, 0};
    static constexpr Engine::Color kGrey{0.5f, 0.5f, 0.5f};

    explicit ButtonPanel(Engine::Gui::Style style = {.fontSize = kFontSize});

    // Each goes to the right of the one before.
    bool Button(std::string_view title, Engine::Color tint = kPlain);
    void Label(std::string_view text);
    void Space() { _next.x += kSpace; }

    // Nothing while the row is empty.
    void EndRow();

private:
    static constexpr Engine::Vector2 kButtonSize{200, 100};
    static constexpr Engine::Vector2 kLabelSize{300, 100};
    static constexpr float kGap = 8;
    static constexpr float kSpace = 20;

    Engine::Rect Take(Engine::Vector2 size);

    Engine::Gui::Style _style;
    float _scale;
    Engine::Vector2 _next{kGap, kGap};
};

}  // namespace Quenmar
