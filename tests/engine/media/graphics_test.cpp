/*
 * Checks textures, sprites and materials, and how their files are read. The fixture writes a file
 * into the package and loads it by the same name; PNG images are encoded on the spot, while the
 * JPEG, sound and video samples are ready-made. The last test feeds in damaged files of many
 * kinds.
 */
#include "engine/host/resources.h"
#include "engine/media/drawing/sprite_renderer.h"
#include "engine/media/graphics/image_file.h"
#include "support/engine_test.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using namespace Engine;

class GraphicsTest : public EngineTest {
protected:
    // A file that refers to others, such as a sprite or a material, needs those written first.
    template <class T = Asset>
    std::shared_ptr<T> Load(const std::string& name, std::string_view content) {
        package.Write(name, content);
        return Resources::Package().Load<T>(name);
    }

    static std::string Png(int width, int height) {
        return std::string(AsText(EncodePng(Texture(width, height))));
    }
};

TEST_F(GraphicsTest, AGrowingTextureKeepsItsPixelsInPlace) {
    Texture atlas(2, 2, TextureFormat::Alpha8);
    atlas.SetPixel(1, 1, {.a = 7});
    const auto version = atlas.Version();

    atlas.Resize(5, 3);
    EXPECT_NE(atlas.Version(), version);
    // In rows of 2, pixel (1, 1) is the fourth in memory; in rows of 5 the fourth is (3, 0). A
    // resize that kept the bytes without moving the rows would fail both checks.
    EXPECT_EQ(atlas.GetPixel(1, 1).a, 7);
    EXPECT_EQ(atlas.GetPixel(3, 0).a, 0);
    EXPECT_THROW(atlas.GetPixel(5, 0), IndexError);
    EXPECT_THROW(atlas.Resize(0, 1), ArgumentError);
}

TEST_F(GraphicsTest, AnImageServesAsASpriteAndASpriteFileCutsOneOut) {
    const auto whole = Load<Sprite>("sheet.png", Png(200, 100));
    // Compares pointers: a second load must give the very same sprite.
    EXPECT_EQ(whole, Resources::Package().Load<Sprite>("sheet.png"));
    // 200 by 100 pixels become 2 by 1 units, centred on the origin.
    EXPECT_EQ(whole->Bounds(), (Rect{-1, -0.5f, 2, 1}));

    const auto part = Load<Sprite>(
        "part.sprite",
        R"({"texture": "sheet.png", "rect": [100, 0, 100, 50], "border": [50, 25, 25, 0]})");
    EXPECT_EQ(part->texture, whole->texture);
    EXPECT_EQ(part->OuterUv(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    // The border is taken off at low x, low y, high x and high y. That leaves x from 100 + 50 =
    // 150 of 200, y from 25 of 100, and a size of 25 by 25 pixels.
    EXPECT_EQ(part->InnerUv(), (Rect{0.75f, 0.25f, 0.125f, 0.25f}));
}

TEST_F(GraphicsTest, AJpegOfOddSizeIsReadUprightToItsLastColumn) {
    const auto flag = Load<Texture>("flag.jpg", MediaFile("flag.jpg"));
    ASSERT_EQ(flag->Size(), Vector2(65, 64));
    const auto at = [&](int x, int y) {
        const Color32 pixel = flag->GetPixel(x, y);
        return Vector4(pixel.r, pixel.g, pixel.b, pixel.a);
    };
    // JPEG works in blocks of 8 pixels, so column 64 lies in a block that the image only begins to
    // fill. The tolerance allows for the lossy compression.
    EXPECT_THAT(at(64, 63), IsNear(Vector4(200, 40, 40, 255), 4));
    EXPECT_THAT(at(0, 0), IsNear(Vector4(30, 30, 30, 255), 4));
}

TEST_F(GraphicsTest, AMaterialFileOverridesItsShadersDefaults) {
    Shader::Define(
        {.name = "Test",
         .properties = {{"_Color", Vector4(1)}, {"_Count", 3.0f}, {"_MaskTex", nullptr}}});
    package.Write("mask.png", Png(4, 4));
    const auto material = Load<Material>(
        "a.mat",
        R"({"shader": "Test", "properties": {"_Color": "#FF000000", "_MaskTex": "mask.png"}})");

    // The last two digits are the alpha, so this is a fully transparent red. _Count is not in the
    // file and keeps the shader's 3.
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(material->GetInt("_Count"), 3);
    EXPECT_EQ(material->GetTexture("_MaskTex")->Width(), 4);
    EXPECT_FALSE(material->HasProperty("_Other"));
}

TEST_F(GraphicsTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    package.Write("a.mat", R"({"shader": "Sprites/Default"})");
    const auto first =
        Build(R"({"name": "A", "components": [{"type": "MeshRenderer", "material": "a.mat"}]})");
    const auto second = Instantiate(*first)->GetComponent<Renderer>();
    const auto shared = first->GetComponent<Renderer>()->sharedMaterial;
    EXPECT_EQ(second->sharedMaterial, shared);

    second->OwnMaterial().SetColor("_Color", Color::Black());
    // A second call must return the same material as the first, or the colour just set would be
    // lost.
    EXPECT_EQ(second->OwnMaterial().GetColor("_Color"), Color::Black());
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());
}

TEST_F(GraphicsTest, ADamagedFileIsALoggedErrorThatNamesIt) {
    const std::string video = MediaFile("colors.mp4");
    // The damage ranges from empty and cut-off files to a changed byte and content of another
    // format. Where the message is left empty, only the file's name is asked for.
    const struct {
        std::string extension, content, message;
    } cases[] = {
        {".png", "", "not a readable"},
        {".png", Png(64, 64).substr(0, 60), "not a readable"},
        {".png", Png(64, 64).replace(50, 1, "x"), "not a readable"},
        {".jpg", "\xFF\xD8\xFF\xE0 and no more", ""},
        {".jpg", MediaFile("flag.jpg").substr(0, 650), ""},
        {".mp3", "", ""},
        {".mp3", std::string(4096, 'x'), ""},
        {".wav", video, ""},
        {".mp4", video.substr(0, 300), ""},
        {".mp4", MediaFile("tone.mp3"), ""},
        {".mat", R"({"shader": "Nope"})", "shader: unknown shader \"Nope\""},
        {".mat", R"({"shader": "UI/Default", "properties": {"_Colour": 1}})",
         "properties._Colour: the shader has no such property"},
    };
    for (int number = 0; const auto& [extension, content, message] : cases) {
        // The load below names no extension, so each row needs a name of its own. Unlike a load
        // straight from the package, it returns null and logs the error instead of throwing.
        const std::string name = fmt::format("bad{}", ++number);
        package.Write("Resources/" + name + extension, content);
        EXPECT_EQ(Resources::Load(name), nullptr) << name;
        log.ExpectError(fmt::format("{}{}: {}", name, extension, message));
    }
}

}  // namespace
}  // namespace Testing
