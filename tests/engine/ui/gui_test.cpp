/*
 * Checks the immediate mode GUI, whose controls are called again each frame and report a click
 * through their return value. Draw hands a callback to the Drawer component, whose OnGui runs it
 * in that frame and in each later one while the drawer is enabled. Pointer helpers then act at
 * points given in GUI coordinates, which At converts to the screen, where y grows upward.
 */
#include "engine/ui/gui/gui.h"

#include "engine/media/drawing/draw_list.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "support/allocations.h"
#include "support/gui_probe.h"
#include "support/pointer_input.h"

namespace Testing {
namespace {

using namespace Engine;

struct Drawer : Component {
    std::function<void()> draw;
    // An empty std::function throws when called, so a test must go through Draw before it steps a
    // frame.
    void OnGui() override { draw(); }
};

class GuiTest : public UiTest {
protected:
    void Draw(std::function<void()> draw) {
        drawer->draw = std::move(draw);
        Step();
    }

    static Vector2 At(float x, float y) { return GuiProbe::ToScreen({x, y}); }

    Ref<Drawer> drawer = Spawn<Drawer>();
    int clicks = 0;
};

TEST_F(GuiTest, AButtonClicksWhenAPressBeginsAndEndsOnIt) {
    Draw([&] { clicks += Gui::Button({10, 10, 200, 100}, "播放"); });
    for (TestPointer* pointer : {&mouse, &finger}) {
        clicks = 0;
        pointer->Click(At(50, 50));
        pointer->Click(At(60, 50));
        // Drags off the button and onto it must not count, which leaves two clicks for each
        // pointer.
        pointer->Drag(At(50, 50), At(400, 50));
        pointer->Drag(At(400, 50), At(50, 50));
        EXPECT_EQ(clicks, 2);
    }
    finger.Press(At(50, 50));
    finger.Cancel();
    EXPECT_EQ(clicks, 2);
}

TEST_F(GuiTest, APressThatEndedUnseenDoesNotClickLater) {
    Draw([&] { clicks += Gui::Button({10, 10, 200, 100}, "Button"); });
    mouse.Press(At(50, 50));
    // While the drawer is disabled, the button is not called and misses the release. It must not
    // take the released pointer for a click when it returns.
    drawer->SetEnabled(false);
    mouse.Release();
    drawer->SetEnabled(true);
    Step(kFrame, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiTest, WhatIsDrawnLaterTakesThePointerAndCanvasesGetNone) {
    const Ref<SceneObject> below = AddRect("Below", {0, 0, 720, 1280});
    below->AddComponent<Image>();
    int canvasClicks = 0, topClicks = 0;
    below->AddComponent<Button>()->onClick.Add([&] { ++canvasClicks; });
    Draw([&] {
        clicks += Gui::Button({0, 0, 300, 100}, "Covered");
        Gui::Panel({0, 0, 200, 200});
        topClicks += Gui::Button({0, 0, 100, 100}, "Top");
    });

    // One tap per layer: 50 hits Top, 150 is swallowed by the panel, 250 reaches the uncovered
    // part of the first button, and 350 falls through to the canvas.
    for (const float x : {50, 150, 250, 350}) finger.Click(At(x, 50));
    EXPECT_EQ(std::tuple(topClicks, clicks, canvasClicks), std::tuple(1, 1, 1));
}

TEST_F(GuiTest, AScrollViewClipsAndFollowsTheWheelAndItsBar) {
    Gui::ScrollView::Point position;
    Draw([&] {
        const Gui::ScrollView view({0, 100, 216, 216}, position, {200, 1000});
        clicks += Gui::Button(view.Place({0, 150}, {200, 100}), "一半");
    });
    const DrawItem& text = DrawList::Current().Items().back();
    EXPECT_EQ(text.target, DrawTarget::Gui);
    // Two characters, each a quad of two triangles, make 12 indices.
    EXPECT_EQ(text.mesh->indices.size(), 12u);
    // The button spans 250 to 350 from the top, but the view shows only up to 300: 16 of its 216
    // units are kept free for a bar. On a screen 1280 high the visible 50 units start at 1280 -
    // 300 = 980.
    EXPECT_EQ(text.clip, (Rect{0, 980, 200, 50}));

    mouse.Click(At(100, 340));
    EXPECT_EQ(clicks, 0);
    mouse.Click(At(100, 280));
    EXPECT_EQ(clicks, 1);

    mouse.Wheel(At(100, 200), {0, -1});
    EXPECT_EQ(position.y, 60);
    // The drag runs far beyond the bar, so the position stops at its limit, 1000 - 200 = 800.
    mouse.Drag(At(208, 125), At(208, 600));
    EXPECT_EQ(position.y, 800);
}

TEST_F(GuiTest, AFrameWithoutControlsAllocatesAndDrawsNothing) {
    Draw([] { Gui::Label({0, 0, 100, 100}, "Once"); });
    // Replaces the label, whose items must not linger in the draw list.
    Draw([] {});
    EXPECT_EQ(AllocationsDuring([] { Step(kFrame, 10); }), 0u);
    EXPECT_TRUE(DrawList::Current().Items().empty());
}

TEST_F(GuiTest, MisuseIsAnErrorAndTheNextFrameIsSound) {
    EXPECT_THAT([] { Gui::Button({}, ""); }, ThrowsWith("OnGui"));

    Draw([] {
        Gui::ScrollView::Point position;
        const Gui::ScrollView view({0, 0, 50, 50}, position, {});
        // Throws while the scroll view is still open. The next button lies outside that 50 by 50
        // view, so a leftover clip would keep it from being clicked.
        throw Error("halfway");
    });
    log.ExpectError("halfway");
    // This byte is not valid UTF-8, and the button must work all the same.
    Draw([&] { clicks += Gui::Button({100, 100, 50, 50}, "\xFF"); });
    mouse.Click(At(120, 120));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Testing
