/*
 * Paints masks, buttons and text on a canvas with two pixels to a unit, then checks the pixels
 * and, for buttons, who receives a click. The objects are built from JSON under the fixture's
 * canvas and changed between pictures. TakePicture runs a frame before painting, so such a change
 * shows in the next picture. Text is judged by the shape of its strokes, with a colour for each
 * character to tell them apart.
 */
#include "engine/scene/screen.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "player/support/player_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

class UiPictureTest : public PlayerTest {
protected:
    UiPictureTest() { Screen::SetSize(400, 400); }

    // A unit is two pixels.
    Ref<Canvas> canvas = Build(R"({"name": "Canvas", "rect": {},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "scaleFactor": 2}]})")
                             ->GetComponent<Canvas>();
};

TEST_F(UiPictureTest, AMaskClipsOnAnOverlayAndThroughACamera) {
    const auto window = Build(R"({"name": "Window",
        "rect": {"sizeDelta": [60, 40], "anchoredPosition": [20, 30]},
        "components": [{"type": "RectMask"}],
        "children": [{"name": "Sheet", "rect": {"sizeDelta": [150, 150], "rotation": [0, 0, 30]},
                      "components": [{"type": "Image", "color": "#FF0000"}]}]})",
                              canvas->GetTransform());
    const auto camera = Spawn<Camera>();
    // The canvas has to face its camera wherever that looks, so the turn must not change the
    // picture.
    camera->GetTransform().SetEulerAngles({0, 70, 0});
    canvas->worldCamera = camera;

    for (const auto mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        canvas->renderMode = mode;
        const Picture picture = TakePicture();
        EXPECT_EQ(picture.BoundsOf(kRed), Rect(Rect{180, 220, 120, 80}));
        // The sheet is 300 pixels wide and turned by 30 degrees, but the window's corners are only
        // about 72 pixels from their common centre. The window is therefore filled completely.
        EXPECT_EQ(picture.Count(kRed), 120 * 80);
    }
    window->GetComponent<RectMask>()->SetEnabled(false);
    // Without the mask the sheet shows nearly all of its 300 by 300 pixels, less what the screen
    // edge cuts off, which is well above 48000.
    EXPECT_GT(TakePicture().Count(kRed), 5 * 120 * 80);
}

TEST_F(UiPictureTest, WhatIsDrawnOnTopTakesTheClick) {
    std::vector<Ref<Canvas>> cards;
    std::string clicked;
    for (const std::string color : {"#FF0000", "#00FF00"}) {
        const auto card = Build(R"({"name": "Card", "rect": {}, "components": [
            {"type": "Canvas", "overrideSorting": true}, {"type": "Image", "color": ")" +
                                    color + R"("}, {"type": "Button", "transition": "None"}]})",
                                canvas->GetTransform());
        // The colour is copied because the loop variable is gone when the click comes; clicked
        // outlives the clicks and is taken by reference.
        card->GetComponent<Button>()->onClick.Add([&clicked, color] { clicked = color; });
        cards.push_back(card->GetComponent<Canvas>());
    }
    // Both cards have the same order, so the later one, green, is on top and must also take the
    // click.
    EXPECT_THAT(TakePicture().At(200, 200), IsColor(kGreen));
    Click({200, 200});
    EXPECT_EQ(clicked, "#00FF00");

    // This turns the stack over without building anything anew, and clicks have to follow the new
    // order.
    cards[0]->sortingOrder = 1;
    EXPECT_THAT(TakePicture().At(200, 200), IsColor(kRed));
    Click({200, 200});
    EXPECT_EQ(clicked, "#FF0000");
}

TEST_F(UiPictureTest, ChineseTextHasItsStrokesTheRightWayUp) {
    const auto text = Build(R"({"name": "Text", "rect": {"sizeDelta": [190, 190]},
        "components": [{"type": "Text", "fontSize": 60, "alignment": "MiddleCenter",
            "text": "<color=#FF0000>一</color><color=#00FF00>口</color><color=#0000FF>上</color>"}]})",
                            canvas->GetTransform())
                          ->GetComponent<Text>();
    const Picture picture = TakePicture();

    const Rect bar = picture.BoundsOf(kRed);
    EXPECT_GT(bar.width, 8 * bar.height);
    // A level stroke fills most of its bounds, while a slanted one would leave much of them empty.
    EXPECT_GT(picture.Count(kRed), 0.8f * bar.width * bar.height);

    const Rect box = picture.BoundsOf(kGreen);
    EXPECT_THAT(box.Center(), IsNear(Vector2(200, 200), 10));
    // The font size of 60 units is 120 pixels, and the character should take up more than two
    // thirds of that.
    EXPECT_GT(box.height, 80);
    // This square lies inside the character's outline. It must be empty, which a solid block in
    // place of the glyph would not pass.
    EXPECT_EQ(picture.Count(kGreen, {180, 185, 40, 40}), 0);

    // Its long stroke is at the bottom.
    const Rect up = picture.BoundsOf(kBlue);
    // Compares the lowest ten rows with the highest ten. Upside down, the long stroke would be on
    // top and the comparison would fail.
    EXPECT_GT(picture.Count(kBlue, {up.x, up.y, up.width, 10}),
              3 * picture.Count(kBlue, {up.x, up.Max().y - 10, up.width, 10}));

    // Glyphs that join the atlas later reach the screen too.
    text->SetFontSize(14);
    text->SetAlignment(Alignment::UpperLeft);
    // The new text mixes many new characters, a line break, a colour tag and at its end the byte
    // FF, which is never valid in UTF-8. None of this may keep the green words from being drawn.
    text->SetText(
        "正在下载资源，请稍候……（12.5MB / 80MB）\nThe quick brown fox jumps over the "
        "<color=#00FF00>lazy dog</color>. \xFF");
    EXPECT_GT(TakePicture().Count(kGreen), 100);
}

}  // namespace
}  // namespace Testing
