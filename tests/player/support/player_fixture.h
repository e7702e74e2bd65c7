#pragma once

#include <ostream>

#include "engine/ui/input.h"
#include "player/player.h"
#include "support/engine_test.h"

union SDL_Event;

namespace Testing {

// What was on the screen. Points are pixels from the bottom left.
class Picture {
public:
    explicit Picture(Engine::Texture pixels) : _pixels(std::move(pixels)) {}

    Engine::Color32 At(int x, int y) const { return _pixels.GetPixel(x, y); }

    // The number of pixels that are about that colour, in an area or anywhere.
    int Count(Engine::Color color, const Engine::Rect& area) const;
    int Count(Engine::Color color) const;

    // The least rectangle around all such pixels; all zeros if there are none.
    Engine::Rect BoundsOf(Engine::Color color) const;

    // As a PNG.
    void Save(const std::filesystem::path& file) const;

private:
    Engine::Texture _pixels;
};

// EngineTest inside a headless player, with every library registered. Link player_test_support.
//
// With QUENMAR_PICTURES set to a folder, each picture taken is also saved there to be looked at.
class PlayerTest : public EngineTest {
protected:
    // Runs a frame and paints it.
    Picture TakePicture(double seconds = kFrame);

    // Paints the frame that has just run, as after a click.
    Picture PaintLastFrame();

    // Each pushes an SDL event, at a screen point, and runs the frame that takes it.
    void Push(SDL_Event event);
    void MoveMouse(Engine::Vector2 point);
    void PressMouse(Engine::Vector2 point);
    void ReleaseMouse(Engine::Vector2 point);
    void TurnWheel(Engine::Vector2 notches);
    void Finger(int id, Engine::TouchPhase phase, Engine::Vector2 point);

    // Several frames each.
    void Click(Engine::Vector2 point);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int moves = 8);

    Host::Player player{{.package = package.Path(), .data = data.Path(), .headless = true}};

private:
    int _picturesTaken = 0;
};

inline constexpr Engine::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Of 255 a channel: what rounding and video compression may change.
inline constexpr int kColorTolerance = 6;

bool IsAbout(Engine::Color32 pixel, Engine::Color color, int tolerance = kColorTolerance);

// EXPECT_THAT(picture.At(10, 20), IsColor(kRed));
MATCHER_P(IsColor, color, "is about " + testing::PrintToString(Engine::Color32::From(color))) {
    return IsAbout(arg, color);
}

}  // namespace Testing

namespace Engine {
void PrintTo(const Color32& color, std::ostream* out);
}
