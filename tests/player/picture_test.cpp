/*
 * Builds small scenes, or hands draw items straight to the draw list, lets the headless player
 * paint them and compares pixels with places and colours worked out by hand. The fixture makes
 * world units equal to pixels, so a box at {10, 10, 50, 50} must be found at just those pixels.
 * Scene objects go through TakePicture, which runs a frame and then paints it; loose items go
 * through PictureWith, which adds them between those two steps.
 */
#include "engine/media/drawing/sprite_renderer.h"
#include "engine/media/graphics/image_file.h"
#include "engine/media/video/video_player.h"
#include "engine/scene/screen.h"
#include "player/support/player_fixture.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using namespace Engine;

// A camera for which a world unit is a pixel, and the origin the bottom left of a small screen.
class PictureTest : public PlayerTest {
protected:
    // The orthographic size is half the height seen, so 100 shows 200 units on 200 pixels. With
    // the camera at (50, 100), the view runs from (0, 0) to (100, 200).
    PictureTest() {
        Screen::SetSize(100, 200);
        camera = Build(R"({"name": "Camera", "transform": {"position": [50, 100, -10]},
            "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 100}]})")
                     ->GetComponent<Camera>();
    }

    static std::shared_ptr<Mesh> Quad(const Rect& area, Color color = Color::White()) {
        auto mesh = std::make_shared<Mesh>();
        mesh->AddQuad(area, {0, 0, 1, 1}, Color32::From(color));
        return mesh;
    }

    static Ref<MeshRenderer> AddBox(const Rect& area, Color color = Color::White()) {
        const auto box = Spawn<MeshRenderer>();
        box->mesh = Quad(area, color);
        return box;
    }

    static std::shared_ptr<Material> MaterialOf(ShaderSource source) {
        return std::make_shared<Material>(std::make_shared<Shader>(std::move(source)));
    }

    // A frame with these items too.
    Picture PictureWith(std::initializer_list<DrawItem> items) {
        // The items must come after the step and before the painting. The player's own TakePicture
        // is used here because the fixture's would run another frame first.
        Step();
        for (const DrawItem& item : items) DrawList::Current().Submit(item);
        return Picture(player.TakePicture());
    }

    Ref<Camera> camera;
};

TEST_F(PictureTest, LayerThenOrderThenDistanceDecideWhatCovers) {
    const auto red = AddBox({10, 10, 50, 50}, kRed);
    const auto green = AddBox({30, 30, 50, 50}, kGreen);
    // With equal layer, order and distance, the box added later covers the other.
    EXPECT_THAT(TakePicture().At(40, 40), IsColor(kGreen));

    // The camera is at z -10, so green is now 15 away and red 10.
    green->GetTransform().SetPosition({0, 0, 5});
    EXPECT_THAT(TakePicture().At(40, 40), IsColor(kRed));

    // The order outweighs the distance: green is still the farther one.
    green->sortingOrder = 1;
    EXPECT_THAT(TakePicture().At(40, 40), IsColor(kGreen));

    // The layer outweighs the order: red still has the lower sortingOrder.
    red->sortingLayer = "Front";
    const Picture picture = TakePicture();
    EXPECT_EQ(picture.Count(kRed), 50 * 50);
    // Red hides green from 30 to 60 both ways, but the strips along green's top and right still
    // reach its full bounds.
    EXPECT_EQ(picture.BoundsOf(kGreen), (Rect{30, 30, 50, 50}));
}

TEST_F(PictureTest, AnImageFileIsDrawnUprightAndFollowsEdits) {
    // Row 0 is the bottom one, so red belongs below green.
    Texture image(1, 2);
    image.SetPixel(0, 0, Color32::From(kRed));
    image.SetPixel(0, 1, Color32::From(kGreen));
    package.Write("flag.png", AsText(EncodePng(image)));
    // At 0.05 pixels per unit an image pixel is 20 units wide. The 1 by 2 image thus covers 20 by
    // 40 around (50, 100): x from 40 to 60 and y from 80 to 120, with the colours meeting at 100.
    const auto flag = Build(R"({"name": "Flag", "transform": {"position": [50, 100, 0]},
        "components": [{"type": "SpriteRenderer",
                        "sprite": {"texture": "flag.png", "pixelsPerUnit": 0.05}}]})");
    Texture& texture = *flag->GetComponent<SpriteRenderer>()->sprite->texture;
    // Smooth filtering would mix red and green where they meet and shrink both bounds.
    texture.filter = TextureFilter::Point;

    const Picture picture = TakePicture();
    EXPECT_EQ(picture.BoundsOf(kRed), (Rect{40, 80, 20, 20}));
    EXPECT_EQ(picture.BoundsOf(kGreen), (Rect{40, 100, 20, 20}));

    // The texture has been drawn once already, so this edit has to reach the screen after its
    // first use.
    texture.SetPixel(0, 1, Color32::From(kBlue));
    EXPECT_EQ(TakePicture().BoundsOf(kBlue), (Rect{40, 100, 20, 20}));
}

TEST_F(PictureTest, OverlaysCoverTheCamerasAndAreClippedInTheirOwnSpace) {
    camera->backgroundColor = kBlue;
    const Picture picture = PictureWith({
        {.mesh = Quad({0, 0, 30, 30}, kGreen), .target = DrawTarget::Gui},
        {.mesh = Quad({0, 0, 100, 100}, kRed),
         .spaceToWorld = Trs({}, {}, Vector3(2)),
         .clip = Rect{10, 10, 20, 30},
         .target = DrawTarget::Overlay,
         .sortingOrder = 99},
    });
    // The clip is in the mesh's own units, before the scale of 2: {10, 10, 20, 30} becomes {20,
    // 20, 40, 60} on the screen.
    EXPECT_EQ(picture.BoundsOf(kRed), (Rect{20, 20, 40, 60}));
    // Red overlaps green from 20 to 30 both ways and has the higher order, yet all 900 green
    // pixels remain: the Gui target lies above the Overlay target whatever the order.
    EXPECT_EQ(picture.Count(kGreen), 30 * 30);
    EXPECT_THAT(picture.At(99, 199), IsColor(kBlue));
}

TEST_F(PictureTest, TintCoverageAndBlendModesMix) {
    camera->backgroundColor = kBlue;
    const auto coverage = std::make_shared<Texture>(3, 1, TextureFormat::Alpha8);
    // 128 of 255 is about half coverage, so the green quad lets half of the blue through.
    std::ranges::fill(coverage->EditPixels(), 128);
    const auto additive = std::make_shared<Material>(Shader::Find("Particles/Additive"));

    const Picture picture = PictureWith({
        {.mesh = Quad({0, 0, 10, 10}), .tint = kRed.WithAlpha(0.5f)},
        {.mesh = Quad({10, 0, 10, 10}, kGreen), .texture = coverage},
        {.mesh = Quad({20, 0, 10, 10}, kRed), .material = additive},
    });
    // Half red over blue leaves half of each. The additive quad below adds full red to full blue
    // instead and gives magenta.
    EXPECT_THAT(picture.At(5, 5), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At(15, 5), IsColor(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(picture.At(25, 5), IsColor(Color{1, 0, 1}));
}

TEST_F(PictureTest, AShaderSeesExtraChannelsPropertiesAndOverrides) {
    // The zero area would discard everything and the texture is null, so both are set on the
    // material below. _Red stays 0 there and is changed for one box only.
    const auto material = MaterialOf({
        .properties = {{"_Area", Vector4()}, {"_Red", 0.0f}, {"_Extra", nullptr}},
        .fragment = R"(if (!Inside(position.xy, _Area)) discard;
                       return vec4(_Red, uv3.y, texture(_Extra, uv0).b * normal.x, 1.0);)",
    });
    const auto extra = std::make_shared<Texture>(1, 1);
    extra->SetPixel(0, 0, {0, 0, 128});
    material->SetTexture("_Extra", extra);
    material->SetVector("_Area", {0, 0, 100, 20});

    const auto plain = AddBox({0, 0, 50, 50});
    const auto overridden = AddBox({50, 0, 50, 50});
    for (const auto& box : {plain, overridden}) box->sharedMaterial = material;
    // Only the plain box gets these channels. Its colour is red 0, green 1 from uv3.y, and blue
    // 128 / 255 times 1, about 0.5. In the other box both channels are 0, which leaves just the
    // red of its override.
    for (Vertex& vertex : plain->mesh->vertices) vertex.uv3.y = vertex.normal.x = 1;
    overridden->SetPropertyBlock({{"_Red", 1.0f}});

    const Picture picture = TakePicture();
    // _Area ends at a height of 20, so the 50 high boxes are cut to 20.
    EXPECT_EQ(picture.BoundsOf({0, 1, 0.5f}), (Rect{0, 0, 50, 20}));
    EXPECT_EQ(picture.BoundsOf(kRed), (Rect{50, 0, 50, 20}));
}

TEST_F(PictureTest, AVertexShaderWorksInTheMeshsOwnCoordinates) {
    const auto box = AddBox({-20, -20, 40, 40}, kRed);
    box->GetTransform().SetPosition({50, 100, 0});
    box->sharedMaterial = MaterialOf({.properties = {{"sm", Matrix4(1)}},
                                      .fragment = "return color;",
                                      .vertex = "position = sm * position;"});
    // The box spans -20 to 20 about its own origin, so the matrix makes it 20 wide and 80 high,
    // still centred on (50, 100). Applied after the move to that position, the same matrix would
    // shift the centre as well.
    box->OwnMaterial().SetMatrix("sm", Trs({}, {}, {0.5f, 2, 1}));
    EXPECT_EQ(TakePicture().BoundsOf(kRed), (Rect{40, 60, 20, 80}));
}

TEST_F(PictureTest, AVideoFrameFromItsThreadIsDrawnUprightInItsColors) {
    package.Write("colors.mp4", MediaFile("colors.mp4"));
    const auto video = Build(R"({"name": "Video",
        "components": [{"type": "VideoPlayer", "clip": "colors.mp4"}]})")
                           ->GetComponent<VideoPlayer>();
    video->targetTexture = std::make_shared<RenderTexture>(90, 160);
    // The video's pixel (x, y) appears on the screen at (x + 5, y + 20).
    AddBox({5, 20, 90, 160})->OwnMaterial().SetTexture("_MainTex", video->targetTexture);

    StepUntil([&] { return video->IsPrepared(); }, 0);
    // A frame of zero seconds keeps the video from moving on before its first picture is checked.
    const Picture picture = TakePicture(0);
    // The halves meet at y 100, where compression blurs the edge. Four rows on each side are left
    // out, so each half is checked over 76 of its 80 rows.
    EXPECT_EQ(picture.Count(kRed, {5, 104, 90, 76}), 90 * 76);
    EXPECT_EQ(picture.Count(Color::White(), {5, 20, 90, 76}), 90 * 76);

    Step(0.7);
    // The new picture comes from another thread, so the test waits for it to reach the texture
    // rather than count on a fixed number of frames. Pixel (45, 120) is the one checked on the
    // screen at (50, 140).
    StepUntil([&] { return IsAbout(video->targetTexture->GetPixel(45, 120), kGreen); }, 0);
    EXPECT_THAT(TakePicture(0).At(50, 140), IsColor(kGreen));
}

TEST_F(PictureTest, ABrokenShaderOrMeshSpoilsNothingElse) {
    // The name x is declared nowhere, so this source cannot compile.
    AddBox({0, 0, 10, 10})->sharedMaterial = MaterialOf({.name = "Bad", .fragment = "return x;"});
    // A quad has vertices 0 to 3, so index 4 is out of range, and four indices do not make whole
    // triangles.
    AddBox({10, 0, 10, 10})->mesh->indices = {0, 1, 4, 0};
    AddBox({20, 0, 10, 10}, kGreen);

    TakePicture();
    // The second picture counts, so a failure must stay harmless in later frames too. All but the
    // 100 green pixels are the black background: 20000 - 100 = 19900.
    EXPECT_EQ(TakePicture().Count(Color::Black()), 100 * 200 - 10 * 10);
    log.ExpectError("The shader Bad does not compile");
}

}  // namespace
}  // namespace Testing
