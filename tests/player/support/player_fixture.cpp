/*
 * Turns points counted from the bottom left into SDL events, and what the player paints into
 * pictures that tests can measure. Each input helper ends in Push, which queues one event and runs
 * one frame, so an input has taken effect when the call returns. TakePicture runs a frame before
 * it paints, while PaintLastFrame only paints, which lets a test look at the very frame that took
 * its input.
 */
#include "player/support/player_fixture.h"

#include <cstdlib>

#include <SDL_events.h>

#include "engine/base/files.h"
#include "engine/media/graphics/image_file.h"
#include "engine/scene/screen.h"

namespace Testing {

using namespace Engine;

namespace {

// SDL counts pixels from the top left.
glm::ivec2 WindowPixel(Vector2 point) {
    // The 1 is needed because rows count from 0: on a screen 1280 high, y 0 becomes row 1279 and y
    // 1279 becomes row 0.
    return round(Vector2(point.x, Screen::Size().y - 1 - point.y));
}

SDL_Event LeftButton(SDL_EventType type, Vector2 point) {
    const glm::ivec2 pixel = WindowPixel(point);
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = pixel.x, .y = pixel.y}};
}

}  // namespace

bool IsAbout(Color32 pixel, Color color, int tolerance) {
    const Color32 wanted = Color32::From(color);
    // The worst channel decides, alpha included, so a right colour with the wrong opacity does not
    // match.
    return std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                     std::abs(pixel.b - wanted.b), std::abs(pixel.a - wanted.a)}) <= tolerance;
}

int Picture::Count(Color color, const Rect& area) const {
    const glm::ivec2 min = area.Min();
    const glm::ivec2 max = area.Max();
    int count = 0;
    // The far edges are left out: {10, 10, 50, 50} takes in pixels 10 to 59 both ways, 2500 in
    // all.
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) count += IsAbout(At(x, y), color);
    }
    return count;
}

int Picture::Count(Color color) const {
    return Count(color, Rect::FromMinMax({}, _pixels.Size()));
}

Rect Picture::BoundsOf(Color color) const {
    // The bounds start inside out, the least at the full size and the greatest at zero. If no
    // pixel matches they stay that way, and the last line returns an empty rectangle.
    Vector2 min = _pixels.Size();
    Vector2 max;
    for (int y = 0; y < _pixels.Height(); ++y) {
        for (int x = 0; x < _pixels.Width(); ++x) {
            if (!IsAbout(At(x, y), color)) continue;
            min = glm::min(min, Vector2(x, y));
            // One is added so that the far edge lies past the pixel: a single match gives a size
            // of 1 by 1.
            max = glm::max(max, Vector2(x + 1, y + 1));
        }
    }
    return min.x < max.x ? Rect::FromMinMax(min, max) : Rect();
}

void Picture::Save(const std::filesystem::path& file) const {
    ReplaceFile(std::filesystem::absolute(file), EncodePng(_pixels));
}

Picture PlayerTest::TakePicture(double seconds) {
    player.RunFrame(seconds);
    return PaintLastFrame();
}

Picture PlayerTest::PaintLastFrame() {
    Picture picture(player.TakePicture());
    // The counter belongs to the fixture object, so it starts at 1 for each test and keeps the
    // pictures of one test from overwriting each other.
    if (const char* folder = std::getenv("QUENMAR_PICTURES")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        picture.Save(fmt::format("{}/{}.{}.{}.png", folder, test.test_suite_name(), test.name(),
                                 ++_picturesTaken));
    }
    return picture;
}

void PlayerTest::Push(SDL_Event event) {
    // SDL_PushEvent gives 1 only if the event was queued. On failure the assertion leaves this
    // method, so no frame runs without its event.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    player.RunFrame(kFrame);
}

void PlayerTest::MoveMouse(Vector2 point) {
    const glm::ivec2 pixel = WindowPixel(point);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = pixel.x, .y = pixel.y}});
}

void PlayerTest::PressMouse(Vector2 point) {
    Push(LeftButton(SDL_MOUSEBUTTONDOWN, point));
}

void PlayerTest::ReleaseMouse(Vector2 point) {
    Push(LeftButton(SDL_MOUSEBUTTONUP, point));
}

void PlayerTest::TurnWheel(Vector2 notches) {
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = notches.x, .preciseY = notches.y}});
}

void PlayerTest::Finger(int id, TouchPhase phase, Vector2 point) {
    const SDL_EventType type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                               : phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                                            : SDL_FINGERUP;
    // SDL gives finger positions as fractions of the window: on a screen 1280 high, y 900 is row
    // 379 and is sent as about 0.296.
    const Vector2 fraction = Vector2(WindowPixel(point)) / Screen::Size();
    Push({.tfinger = {.type = type, .fingerId = id, .x = fraction.x, .y = fraction.y}});
}

void PlayerTest::Click(Vector2 point) {
    // With no moves the loop in Drag is skipped, and its division by moves with it. A click is
    // three frames: move, press and release.
    Drag(point, point, 0);
}

void PlayerTest::Drag(Vector2 from, Vector2 to, int moves) {
    // The pointer gets a frame at the starting point before the button goes down there.
    MoveMouse(from);
    PressMouse(from);
    for (int move = 1; move <= moves; ++move) {
        // The last step has a fraction of exactly 1, so the pointer has reached the end before the
        // release. Eight moves make a drag of eleven frames.
        MoveMouse(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    ReleaseMouse(to);
}

}  // namespace Testing

// GoogleTest finds this by the namespace of its argument, so it has to be in Engine. A failed
// colour check then shows, for instance, #FF0000FF for opaque red.
void Engine::PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}
