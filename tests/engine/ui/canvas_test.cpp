/*
 * Builds small canvases and checks the meshes and draw items that come out of a frame. Changes to
 * graphics, effects and layout show only after a Step, so the helpers step first and read the mesh
 * afterwards. Stamp serves as a probe inside the mesh building: its digits tell which effects ran
 * and in what order, and its counter how often a mesh was rebuilt. The draw list shows what
 * clipping, fading and sorting have done to the finished graphics.
 */
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mesh_effect.h"
#include "engine/ui/text/text.h"
#include "support/allocations.h"
#include "support/pointer_input.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Appends its digit to what earlier effects left in uv1.
class Stamp : public MeshEffect {
public:
    float digit = 1;
    int rebuilds = 0;

    void ModifyMesh(Mesh& mesh) override {
        ++rebuilds;
        GetTriangleStream(mesh, _stream);
        // Shifting by a decimal place keeps the order readable: effects 1 and 2 leave 12, the
        // reverse order 21.
        for (Vertex& vertex : _stream) vertex.uv1.x = vertex.uv1.x * 10 + digit;
        SetTriangleStream(mesh, _stream);
    }

private:
    std::vector<Vertex> _stream;
};

class CanvasTest : public UiTest {
protected:
    // The screen's size outlives a test, so it is put back for those that follow.
    ~CanvasTest() override { Screen::SetSize(720, 1280); }

    static std::vector<Vector2> Corners(const Ref<Image>& image) {
        Step();
        std::vector<Vector2> corners;
        for (const Vertex& vertex : image->GetMesh().vertices)
            corners.emplace_back(vertex.position);
        return corners;
    }

    // Adds up the triangles without regard to their winding, so overlapping ones count twice and
    // show up as too large an area.
    static float Area(const Ref<Image>& image) {
        const std::vector<Vector2> at = Corners(image);
        // Taken after Corners, which steps a frame and may rebuild the mesh.
        const std::vector<std::uint32_t>& index = image->GetMesh().indices;
        float area = 0;
        for (std::size_t i = 0; i < index.size(); i += 3) {
            const Vector2 a = at[index[i + 1]] - at[index[i]];
            const Vector2 b = at[index[i + 2]] - at[index[i]];
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }
};

TEST_F(CanvasTest, TheScalerSizesTheCanvasAndTextIsDrawnAtTheScreensResolution) {
    const auto text = AddRect("Text", {0, 0, 100, 100})->AddComponent<Text>();
    text->SetText("国");
    // The glyph's width in texels of the font texture, which is the resolution it was rasterised
    // at and not its size on the canvas.
    const auto glyphPixels = [&] {
        Step();
        const std::vector<Vertex>& quad = text->GetMesh().vertices;
        return (quad[1].uv0.x - quad[0].uv0.x) * text->MainTexture()->Width();
    };
    const float before = glyphPixels();

    const auto scaler = canvas->Owner().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    Screen::SetSize(2880, 1280);
    // Matched by width, the scale becomes 2880 / 720 = 4; asking for more than 3 leaves room for
    // rounding.
    EXPECT_GT(glyphPixels(), 3 * before);

    using enum CanvasScaler::ScreenMatchMode;
    // The screen is 4 times the reference width and 1 times its height. A match of 0.5 takes the
    // geometric mean, 2, so the canvas is 2880 / 2 = 1440 wide. Expand uses the smaller ratio and
    // Shrink the larger, and both are given a match that would yield the other width if it were
    // not ignored.
    for (const auto& [mode, match, width] :
         {std::tuple(MatchWidthOrHeight, 0.0f, 720), std::tuple(MatchWidthOrHeight, 0.5f, 1440),
          std::tuple(Expand, 0.0f, 2880), std::tuple(Shrink, 1.0f, 720)}) {
        scaler->screenMatchMode = mode;
        scaler->matchWidthOrHeight = match;
        Step();
        EXPECT_FLOAT_EQ(canvas->GetRectTransform().GetRect().width, width);
        EXPECT_THAT(PointOn(canvas->Owner(), {1, 1}), IsNear(Screen::Size()));
    }
}

TEST_F(CanvasTest, ImagesAreSimpleSlicedOrFilled) {
    const auto image = AddRect("Image", {0, 0, 200, 100})->AddComponent<Image>();
    const auto sprite = Sprite::From(std::make_shared<Texture>(40, 40));
    sprite->border = {10, 10, 10, 10};
    image->SetSprite(sprite);
    EXPECT_THAT(Corners(image), ElementsAre(Vector2(-100, -50), Vector2(-100, 50), Vector2(100, 50),
                                            Vector2(100, -50)));

    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    image->SetFillMethod(Image::FillMethod::Horizontal, true);
    // Filled from the right, a quarter of 200 units covers x from 50 to 100, and the texture is
    // cut at 0.75 accordingly.
    EXPECT_EQ(Corners(image)[0], Vector2(50, -50));
    EXPECT_EQ(image->GetMesh().vertices[0].uv0, Vector2(0.75f, 0));
    image->SetFillMethod(Image::FillMethod::Radial360);
    // Multiples of an eighth end on an axis or a corner, where the area follows the amount
    // exactly: 0.125 is half of a 100 by 50 quadrant, or 2500.
    for (const float amount : {0.0f, 0.125f, 0.625f, 1.0f}) {
        image->SetFillAmount(amount);
        EXPECT_NEAR(Area(image), amount * 200 * 100, 0.1f);
    }

    image->SetType(Image::Type::Sliced);
    // Nine patches of four vertices each. Vertex 2 is the inner corner of the bottom left patch,
    // one border of 10 in from both edges.
    EXPECT_EQ(Corners(image).size(), 4u * 9);
    EXPECT_EQ(Corners(image)[2], Vector2(-90, -40));
    // At 10 wide there is no room for two borders of 10. They have to shrink, or the overlap would
    // make the area exceed 1000.
    image->GetRectTransform().SetSize(0, 10);
    EXPECT_FLOAT_EQ(Area(image), 10 * 100);
}

TEST_F(CanvasTest, EffectsRunInOrderAndTheCanvasDecidesWhichChannelsSurvive) {
    const auto image = AddRect("Image", {0, 0, 10, 10})->AddComponent<Image>();
    // A disabled effect still has its ModifyMesh called, and Stamp does not check: the 1 in 12
    // comes from this one.
    image->Owner().AddComponent<Stamp>()->SetEnabled(false);
    const auto second = image->Owner().AddComponent<Stamp>([](Stamp& stamp) { stamp.digit = 2; });
    const auto stamped = [&] {
        Step();
        // Index 5 exists because a stamped quad is written back as six separate triangle vertices,
        // not four shared ones.
        return image->GetMesh().vertices.at(5).uv1.x;
    };
    // Both effects have run, but uv1 is dropped until the canvas asks for that channel.
    EXPECT_EQ(stamped(), 0);
    canvas->additionalShaderChannels = ShaderChannels::kTexCoord1;
    EXPECT_EQ(stamped(), 12);
    DestroyImmediate(second);
    EXPECT_EQ(stamped(), 1);
}

TEST_F(CanvasTest, GroupsAndMasksCombineUntilACanvasOverridesSorting) {
    const auto outer = AddRect("Outer", {360, 640, 100, 100});
    const auto inner = AddRect("Inner", {50, 50, 100, 100}, outer);
    for (const auto& object : {outer, inner}) {
        object->AddComponent<RectMask>();
        object->AddComponent<CanvasGroup>()->alpha = 0.5f;
    }
    const auto leaf = AddRect("Leaf", {0, 0, 500, 500}, inner);
    leaf->AddComponent<Image>();
    const auto drawn = [] {
        Step();
        return DrawList::Current().Items().front();
    };
    // Two masks of 100, shifted by 50 against each other, share a 50 by 50 area, and two groups of
    // 0.5 multiply to 0.25.
    EXPECT_EQ(drawn().clip, Rect(Rect{50, 50, 50, 50}));
    EXPECT_EQ(drawn().tint.a, 0.25f);

    const auto popup = leaf->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 7;
    // A canvas that overrides sorting leaves the masks above it, even though the leaf is still
    // their child.
    EXPECT_EQ(drawn().clip, std::nullopt);
    EXPECT_EQ(drawn().sortingOrder, 7);
}

TEST_F(CanvasTest, AStillScreenRebuildsNothingAndAllocatesNothing) {
    const auto list = BuildUi(R"({"name": "List", "rect": {"sizeDelta": [300, 100]},
        "components": [{"type": "Image"}, {"type": "RectMask"}, {"type": "CanvasGroup"},
                       {"type": "ScrollRect", "content": "Rows"}],
        "children": [{"name": "Rows", "rect": {"sizeDelta": [300, 0]},
            "components": [{"type": "VerticalLayoutGroup"},
                           {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
            "children": [{"name": "Row", "rect": {},
                "components": [{"type": "Text", "text": "第一\n第二", "fontSize": 90},
                               {"type": "Button"}]}]}]})");
    const auto text = list->GetComponentInChildren<Text>();
    const auto stamp = text->Owner().AddComponent<Stamp>();
    mouse.Fling(PointOn(*list), PointOn(*list) + Vector2(0, 45));
    // Long enough for the fling to run out and the layout to settle, so that the frames counted
    // next are truly still.
    Step(kFrame, 200);
    EXPECT_EQ(AllocationsDuring([] { Step(kFrame, 10); }), 0u);
    EXPECT_EQ(DrawList::Current().Items().size(), 2u);

    // Scrolling, moving, fading and setting what is already set leave the mesh alone.
    list->GetRectTransform().SetAnchoredPosition({5, 5});
    list->GetComponent<CanvasGroup>()->alpha = 0.5f;
    text->SetText(text->GetText());
    Step();
    // The single rebuild is the first one, so the fling before has not caused another either.
    EXPECT_EQ(stamp->rebuilds, 1);

    text->color = Color::Black();
    // Two frames, to show that one change of colour costs one rebuild and not one per frame.
    Step(kFrame, 2);
    EXPECT_EQ(stamp->rebuilds, 2);
}

TEST_F(CanvasTest, AGraphicWithoutARectangleIsReportedOnce) {
    // Created directly and not through AddRect, so the image sits on a plain Transform. It is then
    // met by a click as well, and still one error is expected.
    SceneObject::Create("Plain", canvas->GetTransform())->AddComponent<Image>();
    mouse.Click({360, 640});
    log.ExpectError("needs a RectTransform");
}

}  // namespace
}  // namespace Testing
