#pragma once

// The sample's look: a palette, and the few pieces that its screens are built from.
//
// Each Add function makes a child of `parent`'s object. A place is {x, y, width, height} in units
// of the 720 by 1280 screen, measured from the parent's top left corner with y going down.

#include <string>

#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace Sample::Look {

constexpr Engine::Color Rgb(unsigned code) {
    return {(code >> 16) / 255.0f, (code >> 8 & 0xFF) / 255.0f, (code & 0xFF) / 255.0f};
}

inline constexpr Engine::Color kInk = Rgb(0x0B0D21);
inline constexpr Engine::Color kPanel = Rgb(0x20244A);
inline constexpr Engine::Color kRaised = Rgb(0x343A6E);  // what lies on a panel
inline constexpr Engine::Color kIvory = Rgb(0xF3F1FA);
inline constexpr Engine::Color kMuted = Rgb(0xA3A6CC);
inline constexpr Engine::Color kGold = Rgb(0xF4C471);
inline constexpr Engine::Color kTeal = Rgb(0x6FD6C8);
inline constexpr Engine::Color kCoral = Rgb(0xF58F86);
inline constexpr Engine::Color kViolet = Rgb(0xB79CF5);
inline constexpr Engine::Color kSky = Rgb(0x7FB8F7);

inline constexpr float kMargin = 40;  // at the screen's edges
inline constexpr float kWidth = 640;  // between the margins
inline constexpr float kButtonHeight = 88;

struct TextStyle {
    int size = 26;
    Engine::Color color = kIvory;
    Engine::Alignment alignment = Engine::Alignment::MiddleLeft;

    constexpr TextStyle In(Engine::Color other) const { return {size, other, alignment}; }
    constexpr TextStyle At(Engine::Alignment other) const { return {size, color, other}; }
    constexpr TextStyle Centered() const { return At(Engine::Alignment::MiddleCenter); }
};

inline constexpr TextStyle kTitle{40}, kHeading{30}, kBody{26}, kCaption{22, kMuted};

// White, to be tinted. "panel", "outline", "bar" and "corners" (which rounds off a picture) stretch
// by slicing; "disc" and "glow" are round; the icons are "back", "next", "tick", "spark",
// "network", "plot", "controls", "lists" and "battle".
std::shared_ptr<Engine::Sprite> GetSprite(const std::string& name);

// An empty rectangle, to hold other things.
Engine::RectTransform& AddArea(const Engine::Component& parent, const std::string& name,
                               const Engine::Rect& place);

// One of the sprites above. Pointers pass through it.
Engine::Image& AddImage(const Engine::Component& parent, const std::string& sprite,
                        const Engine::Rect& place, Engine::Color color = kIvory);

// A picture by its file's name, as in "logo.png".
Engine::Image& AddPicture(const Engine::Component& parent, const std::string& file,
                          const Engine::Rect& place);

// A rounded card, which pointers hit.
Engine::Image& AddPanel(const Engine::Component& parent, const std::string& name,
                        const Engine::Rect& place, Engine::Color color = kPanel);

Engine::Text& AddLabel(const Engine::Component& parent, const std::string& text,
                       const Engine::Rect& place, const TextStyle& style = kBody);

// Makes a button of a panel.
Engine::Button& MakeClickable(Engine::Image& panel, Engine::Delegate<> onClick);

// Its object is named after the label. Give the main action of a screen kGold.
Engine::Button& AddButton(const Engine::Component& parent, const std::string& label,
                          const Engine::Rect& place, Engine::Delegate<> onClick,
                          Engine::Color color = kRaised);

}  // namespace Sample::Look
