/*
 * Shows a square screen in an offscreen window twice as wide as it is high, then reads the
 * framebuffer back, so that pointer mapping and presentation are held to the same centred area.
 */
#include <GLES3/gl3.h>

#include "engine/scene/screen.h"
#include "player/render/gles_device.h"
#include "player/support/player_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(WindowTest, AScreenOfAnotherShapeIsCentredAndPointersFollowIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetSize(200, 100);
    const Host::Window window(false);
    Screen::SetSize(400, 400);
    // 400 units fit into 100 pixels at a quarter, which leaves 50 pixels on either side. Window y
    // runs down and screen y up, so {100, 24} gives (100 - 50) * 4 = 200 and (99 - 24) * 4 = 300.
    EXPECT_EQ(window.ToScreenPoint({50, 99}), Vector2(0, 0));
    EXPECT_EQ(window.ToScreenPoint({100, 24}), Vector2(200, 300));

    const auto device = Host::MakeGlesDevice();
    device->Begin(Screen::Width(), Screen::Height());
    device->Clear(kGreen);
    device->Present(window.ScreenArea());

    Texture shown(200, 100);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 200, 100, GL_RGBA, GL_UNSIGNED_BYTE, shown.EditPixels().data());
    EXPECT_EQ(Picture(shown).BoundsOf(kGreen), (Rect{50, 0, 100, 100}));
}

}  // namespace
}  // namespace Testing
