/*
 * Builds small scenes, lets the effects on them run, and reads back what they left in mesh
 * vertices, property blocks and materials. In the JSON scenes "." refers to the object that holds
 * the component, so one object can be mask, list and target at once. Some effects write to the
 * shared material and others to a copy of their own, which is why several tests keep a handle on
 * the first material and compare both. Results that an effect produces per frame are read after a
 * step of the clock.
 */
#include "controls_fixture.h"
#include "ui/effects/guide_mask.h"
#include "ui/effects/image_variants.h"
#include "ui/effects/list_item_mask_helper.h"
#include "ui/effects/material_drivers.h"
#include "ui/effects/qie_bian_material.h"

namespace {

using namespace Engine;
using Framework::utils::RectMask2DEffect;
using Testing::IsNear;
using MaterialEffects = Testing::UiControlsTest;

TEST_F(MaterialEffects, TheClipEffectWritesTintClipAndGrey) {
    canvas->additionalShaderChannels = ShaderChannels::kNormal;
    const auto icon = BuildUi(R"({"name": "Icon", "rect": {}, "components": [
        {"type": "Image", "color": "#00FF00"}, {"type": "RectMask"},
        {"type": "Framework::utils::RectMask2DEffect", "effectColor": [1, 0, 0, 0.5], "IsGray": true}]})");
    auto& effect = At<RectMask2DEffect>(icon);
    // Runs a frame before reading, since the mesh has to be rebuilt after each change to the
    // effect.
    const auto vertex = [&] {
        Step();
        return At<Image>(icon).GetMesh().vertices.at(5);
    };
    // The tint replaces the image's green; multiplying green by red would give black. An alpha of
    // 0.5 is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(vertex().color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(vertex().uv1, Vector2(-32767));
    EXPECT_EQ(vertex().uv3.x, 1);
    // The canvas began with a channel already set, which tells adding the needed channels apart
    // from overwriting the field.
    EXPECT_EQ(canvas->additionalShaderChannels, 15);

    effect.SetMask(canvas->GetRectTransform());
    // This pair holds half the size of the clip area: (360, 640) for the canvas, and (50, 50) for
    // the icon, which is 100 by 100.
    EXPECT_THAT(vertex().uv2, IsNear(Vector2(360, 640)));
    effect.SetRectMask(At<RectMask>(icon));
    EXPECT_THAT(vertex().uv2, IsNear(Vector2(50, 50)));
    // The two kinds of mask exclude each other, so setting this one must drop the RectMask set
    // before.
    effect.SetMask(canvas->GetRectTransform());
    EXPECT_FALSE(effect.RectMask());
}

TEST_F(MaterialEffects, AListItemHandsItsViewportToWhatItHolds) {
    // The null entries stand for list slots left unset; the helper has to step over them and still
    // reach the entries beside them.
    const auto item = BuildUi(R"({"name": "Item", "rect": {}, "components": [
        {"type": "ListItemMaskHelper", "Mask": ".", "Renderers": [null], "RenderLists": [null, "."],
         "TextOutLineList": ["."], "RectMask2DEffectList": ["."]},
        {"type": "MaskRenderList", "CurRenderList": [".", null]}, {"type": "MeshRenderer"},
        {"type": "Framework::utils::TextOutLineList", "CurRenderList": ["."]}, {"type": "TextOutLine"},
        {"type": "Framework::utils::RectMask2DEffectList", "CurRenderList": ["."]},
        {"type": "Framework::utils::RectMask2DEffect"}]})");
    auto& helper = At<ListItemMaskHelper>(item);
    // Left, bottom, right and top of the item: 100 by 100 around the canvas centre at (360, 640).
    const Vector4 viewport{310, 590, 410, 690};
    PropertyBlock block;
    At<Renderer>(item).GetPropertyBlock(block);
    EXPECT_EQ(block, (PropertyBlock{{"_ClipRect", viewport}, {"_UseClip", 1.0f}}));

    // The index selects the property name: 1 writes to "_ClipRect1" instead of "_ClipRect".
    // Refresh carries the changed field over to the renderers.
    helper.MaskIndex = 1;
    helper.Refresh();
    At<Renderer>(item).GetPropertyBlock(block);
    EXPECT_EQ(block.GetVector("_ClipRect1"), viewport);

    // The mask travels through the list component to the outline it holds, so the outline itself
    // is asked for it.
    helper.SetTextOutLineMask(helper.Mask);
    EXPECT_EQ(At<TextOutLine>(item).Mask(), helper.Mask);
    helper.SetRectMask2DEffectMask(helper.Mask);
    EXPECT_EQ(At<RectMask2DEffect>(item).Mask(), helper.Mask);
}

TEST_F(MaterialEffects, TheGuideHoleOpensLateAndClosesWithItsMask) {
    const auto cover = AddRect("Cover", {0, 0, 1000, 500});
    const Ref target = AddRect("Target", {0, 0, 500, 500})->GetRectTransform();
    const auto image = cover->AddComponent<Image>();
    auto& guide = *cover->AddComponent<GuideMask>();
    // Each new target first closes the hole and opens it 0.1 seconds later. The check at 0.099
    // therefore also shows that the rectangle of the call before was wiped.
    const auto hole = [&](AssetHandle sprite, float scale) {
        guide.setTarget(target, std::move(sprite), scale);
        Step(0.099);
        EXPECT_EQ(image->material->GetVector("_MaskRect"), Vector4());
        Step(0.001);
        return image->material->GetVector("_MaskRect");
    };
    // The rectangle is x, y, width and height as fractions of the cover: 500 of 1000 across, 500
    // of 500 upwards.
    EXPECT_THAT(hole({}, 1), IsNear(Vector4(0, 0, 0.5f, 1)));
    // Scaled about its centre, the target becomes 600 by 600 and starts at -50. Divided by 1000
    // and 500 this gives -0.05 and -0.1, with sizes 0.6 and 1.2.
    EXPECT_THAT(hole({}, 1.2f), IsNear(Vector4(-0.05f, -0.1f, 0.6f, 1.2f)));
    // The first argument is the axis. A cover of no width has no fractions to give, and the hole
    // must stay shut instead of holding a division by zero.
    cover->GetRectTransform().SetSize(0, 0);
    EXPECT_EQ(hole({}, 1), Vector4());
    cover->GetRectTransform().SetSize(0, 1000);

    const auto wide = std::make_shared<Texture>(8, 4);
    // A sprite keeps its 2 to 1 shape inside the target: 500 by 250, which leaves 125 below it,
    // and 125 / 500 is 0.25.
    EXPECT_THAT(hole(AssetHandle(wide), 1), IsNear(Vector4(0, 0.25f, 0.5f, 0.5f)));
    const auto material = image->material;
    EXPECT_EQ(material->GetTexture("_MaskTex"), wide);

    // This opening is still pending when the cover goes. The value written by hand makes the reset
    // on destruction visible, as setTarget has already cleared the rectangle.
    guide.setTarget(target, AssetHandle(wide));
    material->SetVector("_MaskRect", Vector4(1));
    Destroy(cover);
    Step(0.06, 3);
    EXPECT_EQ(material->GetVector("_MaskRect"), Vector4());
    // Only the local handle is left, so neither the material, which is still alive here, nor the
    // pending opening holds the texture.
    EXPECT_EQ(wide.use_count(), 1);
}

TEST_F(MaterialEffects, AMaskImageGetsItsTextureInACopy) {
    const auto object = AddRect("Portrait", {});
    const auto image = object->AddComponent<Image>();
    const auto source = image->material = Material::Default()->Clone();
    const auto first = std::make_shared<Texture>(1, 1);
    // The texture is assigned during creation, because the copy is checked straight afterwards
    // with no frame between.
    const auto mask = object->AddComponent<MaskImage>([&](auto& m) { m.MaskTexture = first; });
    EXPECT_NE(image->material, source);
    EXPECT_EQ(image->material->GetTexture("_MaskTex"), first);

    mask->MaskTexture = nullptr;
    mask->RefreshMask();
    EXPECT_FALSE(image->material->GetTexture("_MaskTex"));
    // The source received the first texture as well, but the refresh reached only the copy.
    EXPECT_EQ(source->GetTexture("_MaskTex"), first);
}

TEST_F(MaterialEffects, DriversReadTheirMaterialAndThenWriteIt) {
    Shader::Define({"UI/ChannelNoise", {{"_Segment", 3.0f}, {"_Intensity", 2.0f}}});
    package.Write("noise.mat", R"({"shader": "UI/ChannelNoise"})");
    const auto root = BuildUi(R"({"name": "Edge", "rect": {}, "components": [
        {"type": "AlphaImage", "material": "noise.mat"}, {"type": "QieBianMaterial"},
        {"type": "MaterialColor", "mat": "noise.mat", "color": "#FF0000"},
        {"type": "Framework::utils::GraphicMaterailSwitch", "materialList": ["noise.mat"]}],
      "children": [{"name": "Hero", "rect": {}, "components": [
        {"type": "SkeletonGraphic", "material": "noise.mat"}, {"type": "CustomSkeletonHelper"}]}]})");
    // Taken before the first step, while the image still uses the loaded material; afterwards it
    // shows a copy.
    const auto shared = At<Image>(root).material;
    auto& edge = At<QieBianMaterial>(root);
    Step();
    // Adding to the fields works only because the step before has read them from the material: 3 +
    // 2 gives 5, and 2 + 1 gives 3 for the skeleton's intensity.
    edge._Segment += 2;
    At<CustomSkeletonHelper>(root, "Hero").Value += 1;
    Step();
    EXPECT_EQ(At<Image>(root).material->GetInt("_Segment"), 5);
    EXPECT_EQ(shared->GetInt("_Segment"), 3);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 3);
    // The colour driver must not add a property that the material lacks. Once "_Color" exists, the
    // next frame writes its red there.
    EXPECT_FALSE(shared->HasProperty("_Color"));
    EXPECT_TRUE(At<Image>(root).GetMesh().vertices.empty());

    shared->SetColor("_Color", Color::White());
    Step();
    EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0, 0}));

    // The list has one entry, so -1 and 1 are out of range and leave the copy in place; 0 puts the
    // shared material back.
    for (const int index : {-1, 1, 0}) {
        At<Framework::utils::GraphicMaterailSwitch>(root).SwitchTo(index);
        EXPECT_EQ(At<Image>(root).material == shared, index == 0);
    }
}

}  // namespace
