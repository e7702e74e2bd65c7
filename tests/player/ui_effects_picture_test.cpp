/*
 * Paints user interface effects on a screen of 400 by 400 pixels and checks where their colours
 * end up. The objects hang under a canvas with two pixels to a unit and the middle of the screen,
 * (200, 200), as its centre, so an offset of 20 units lands at pixel 240. The expected rectangles
 * follow from that arithmetic, and sheets far larger than the masks make sure that the mask alone
 * sets the visible edge.
 */
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "player/support/player_fixture.h"
#include "ui/effects/guide_mask.h"
#include "ui/effects/list_item_mask_helper.h"

namespace Testing {
namespace {

using namespace Engine;

class UiEffectsPictureTest : public PlayerTest {
protected:
    // The canvas member is built before this body runs, so it exists before the screen gets its
    // new size.
    UiEffectsPictureTest() { Screen::SetSize(400, 400); }

    Ref<SceneObject> BuildUi(std::string_view json) const {
        return Build(json, canvas->GetTransform());
    }

    // A unit is two pixels.
    Ref<Canvas> canvas = Build(R"({"name": "Canvas", "rect": {},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "scaleFactor": 2}]})")
                             ->GetComponent<Canvas>();
};

TEST_F(UiEffectsPictureTest, TheOutlineSurroundsTheTextHoweverItIsScaled) {
    const auto label =
        BuildUi(R"({"name": "Label", "rect": {"sizeDelta": [200, 100]}, "components": [
        {"type": "Text", "text": "H国", "fontSize": 50, "alignment": "MiddleCenter", "color": "#00FF00"},
        {"type": "TextOutLine", "effectColor": "#FF00FF", "effectDistance": 3}]})");
    constexpr Color kRim{1, 0, 1};
    const auto scaler = canvas->GetComponent<CanvasScaler>();
    // These values make the three scale modes agree on two pixels to a unit. The width gives 400 /
    // 200 = 2, and 144 dots an inch are two to a point of 1/72 inch.
    scaler->referenceResolution = {200, 900};
    scaler->screenDpi = 144;
    canvas->worldCamera = Spawn<Camera>();

    using enum CanvasScaler::ScaleMode;
    for (const auto render : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        for (const auto mode : {ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize}) {
            // The second scale mirrors the text and flattens its depth to 0, and neither may harm
            // the outline.
            for (const Vector3& scale : {Vector3(1), Vector3(-1.5f, 1.5f, 0)}) {
                canvas->renderMode = render;
                scaler->uiScaleMode = mode;
                label->GetTransform().SetLocalScale(scale);
                Step();
                const Picture picture = TakePicture();
                const Rect fill = picture.BoundsOf(kGreen), rim = picture.BoundsOf(kRim);
                // An effect distance of 3 units is 6 pixels, or 9 at a scale of 1.5. The y scale
                // is used because x is negative in the mirrored case.
                const Vector2 width(6 * scale.y);
                EXPECT_THAT(fill.Min() - rim.Min(), IsNear(width, 2.0f));
                EXPECT_THAT(rim.Max() - fill.Max(), IsNear(width, 2.0f));
                EXPECT_GT(picture.Count(kRim), picture.Count(kGreen));
            }
        }
    }
    // At half opacity the rim is far from full magenta, so no pixel should match any more.
    label->AddComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_EQ(TakePicture().Count(kRim), 0) << "it fades with its group";
}

TEST_F(UiEffectsPictureTest, EffectsClipInTheRightPlaceUnderANestedCanvas) {
    const auto panel = BuildUi(R"({"name": "Panel",
        "rect": {"anchoredPosition": [30, -20], "scale": [0.5, 0.5, 1]},
        "components": [{"type": "Canvas", "overrideSorting": true}],
        "children": [{"name": "View", "rect": {"sizeDelta": [60, 40], "anchoredPosition": [10, 0]}},
          {"name": "Sheet", "rect": {"sizeDelta": [300, 300]}, "components": [{"type": "Image"},
            {"type": "Framework::utils::RectMask2DEffect", "_mask": "../View", "effectColor": "#FF0000"}]},
          {"name": "Label", "active": false, "rect": {"sizeDelta": [300, 300]}, "components": [
            {"type": "Text", "text": "国", "fontSize": 100, "alignment": "MiddleCenter", "color": "#0000FF"},
            {"type": "TextOutLine", "_mask": "../View", "effectColor": "#0000FF", "effectDistance": 12}]}]})");
    // The panel's centre is at (200 + 60, 200 - 40) = (260, 160). Its scale of 0.5 cancels the two
    // pixels to a unit, so the view's offset of 10 moves it to (270, 160) and its size stays 60 by
    // 40, which puts its corner at (240, 140).
    const Rect view{240, 140, 60, 40};
    EXPECT_EQ(TakePicture().BoundsOf(kRed), view);

    const auto effect = panel->GetComponentInChildren<Framework::utils::RectMask2DEffect>();
    effect->IsGray = true;
    // SetDirty follows the plain field write so that the effect takes up the new value.
    effect->SetDirty();
    // Pure red turned grey keeps about 0.3 of its brightness, equal in all channels.
    EXPECT_EQ(TakePicture().BoundsOf({0.3f, 0.3f, 0.3f}), view);

    // The label was inactive until now. Its text and outline are both blue, so together they must
    // reach all four edges of the view.
    panel->GetTransform().Find("Label")->Owner().SetActive(true);
    EXPECT_EQ(TakePicture().BoundsOf(kBlue), view);
}

TEST_F(UiEffectsPictureTest, ARendererInAListItemIsClippedToTheViewport) {
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Spawn<Camera>();
    Step();
    // A lower order puts the blue image of the canvas beneath the mesh.
    canvas->sortingOrder = -1;
    BuildUi(R"({"name": "Back", "rect": {"sizeDelta": [400, 400]},
                "components": [{"type": "Image", "color": "#0000FF"}]})");
    // The first shader replaces the blue behind it and shows red; the additive one adds red to
    // blue and shows magenta.
    for (const auto& [shader, overBlue] :
         {std::pair{"Particles/Clipped", kRed}, {"Particles/ClippedAdditive", {1, 0, 1}}}) {
        const auto view = BuildUi(R"({"name": "View",
          "rect": {"sizeDelta": [60, 40], "anchoredPosition": [20, 30]},
          "components": [{"type": "ListItemMaskHelper", "Mask": ".", "Renderers": ["."]},
            {"type": "MeshRenderer", "mesh": {"indices": [0, 1, 2], "vertices": [
                {"position": [-200, -100, 0]}, {"position": [0, 200, 0]}, {"position": [200, -100, 0]}]},
             "material": {"properties": {"_Color": "#FF0000"}, "shader": ")" +
                                  std::string(shader) + R"("}}]})");
        // The view's centre is (240, 260) and its size 120 by 80 pixels, well inside the triangle.
        // The extra Rect( ) keeps the commas of the braces from splitting the macro's arguments.
        EXPECT_EQ(TakePicture().BoundsOf(overBlue), Rect(Rect{180, 220, 120, 80})) << shader;
        // Removed at once, so that the next shader is not judged by the mesh of this one.
        DestroyImmediate(view);
    }
}

TEST_F(UiEffectsPictureTest, TheGuideMaskShowsItsTargetThroughAHole) {
    const auto target =
        BuildUi(R"({"name": "Target", "rect": {"sizeDelta": [40, 20], "anchoredPosition": [20, 30]},
        "children": [{"name": "Back", "rect": {"sizeDelta": [400, 400]},
                      "components": [{"type": "Image", "color": "#00FF00"}]}]})");
    const auto guide = BuildUi(R"({"name": "Guide", "rect": {"sizeDelta": [200, 200]},
        "components": [{"type": "Image", "color": "#0000FF"}, {"type": "GuideMask"}]})")
                           ->GetComponent<GuideMask>();
    // The target is 80 by 40 pixels around (240, 260). Enlarged 1.5 times it is 120 by 60, with
    // its corner at (180, 230).
    guide->setTarget(target->GetRectTransform(), {}, 1.5f);
    // After one ordinary frame the guide still covers all the green; the hole is there only after
    // the further 0.1 seconds below.
    EXPECT_EQ(TakePicture().Count(kGreen), 0);
    EXPECT_EQ(TakePicture(0.1).BoundsOf(kGreen), Rect(Rect{180, 230, 120, 60}));

    // Only its left half is solid.
    const auto shape = std::make_shared<Texture>(80, 80);
    // The index runs row by row, so the remainder is the column: columns 0 to 39 are solid and 40
    // to 79 clear.
    for (int i = 0; i < 80 * 80; ++i) {
        shape->SetPixel(i % 80, i / 80, Color32::From(i % 80 < 40 ? kRed : Color::Clear()));
    }
    guide->setTarget(target->GetRectTransform(), AssetHandle(shape));
    // The whole shape would cover x 200 to 280 and y 220 to 300 around (240, 260). Only the solid
    // part opens the mask, so the hole stops at x 240.
    EXPECT_EQ(TakePicture(0.1).BoundsOf(kGreen), Rect(Rect{200, 220, 40, 80}));
}

}  // namespace
}  // namespace Testing
