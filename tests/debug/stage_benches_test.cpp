/*
 * Checks the benches for camera focus, camera shake and bloom, and the tables that give battle
 * slots their places and focus offsets. The slot test calls Tools directly; the others package a
 * few small assets, let Open build a bench on a stage with the parts it needs, then press its
 * buttons, step time by known amounts and look at the transforms, materials and view matrix that
 * result. The shake bench is also run beside Quenmar::Shake, with equal settings and random seed,
 * and has to match it frame by frame.
 */
#include "debug/benches/camera/test_camera_focus.h"
#include "debug/benches/camera/test_camera_shake.h"
#include "debug/benches/stage/slots.h"
#include "debug/benches/stage/test_bloom.h"
#include "debug/debug_fixture.h"
#include "engine/base/random.h"
#include "engine/media/graphics/image_file.h"
#include "support/media_files.h"
#include "support/packed_assets.h"
#include "tween/shake.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace BattleAdjust;
using Mode = BattleCameraFocusMode;

TEST(BenchStage, SlotsHaveTheirPlacesAndFocusTargets) {
    const struct {
        int slot;
        bool isLeft;
        Vector2 place;
        Mode mode;
        // The offset's x has the opposite sign to the place's x and grows with the distance from
        // the middle: 170, 308 and 446 give 60, 90 and 120. Slot 11 has no focus mode, so its
        // offset stays at the default.
        Vector2 groundTarget;
    } cases[] = {
        {1, true, {-170, -458}, Mode::LeftFront, {60, 40}},
        {3, false, {170, -174}, Mode::RightFrontUp, {-60, -40}},
        {5, true, {-308, -390}, Mode::Left, {90, 40}},
        {7, false, {308, -106}, Mode::Right, {-90, 40}},
        {9, false, {446, -316}, Mode::RightBack, {-120, 40}},
        {10, true, {-446, -174}, Mode::LeftBack, {120, 40}},
        {11, true, {-170, -316}, Mode::None, {}},
    };
    for (const auto& [slot, isLeft, place, mode, target] : cases) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Vector2(Tools::GetHeroPosX(slot, isLeft), Tools::GetHeroPosY(slot)), place);
        EXPECT_EQ(Tools::GetTipCameraFocusMode(slot, isLeft), mode);
        EXPECT_EQ(Tools::GetCameraFocusOffset(mode, kGroundLevel), target);
    }
}

class StageBenchTest : public DebugTest {
protected:
    StageBenchTest() {
        const std::string png(AsText(EncodePng(Texture(2, 2))));
        const std::string root = "Assets/DynamicRes/";
        // Map 10004 gets a picture for each of its first two layers, of different widths (65 and
        // 2), so the bloom test can tell which went where, and a material for the second layer.
        // Map 10003 gets no files.
        PackageAssets(
            package, {
                         {root + "UI/Battle/BattleSceneBg/10004/1.jpg", MediaFile("flag.jpg")},
                         {root + "UI/Battle/BattleSceneBg/10004/2.png", png},
                         {root + "UI/Team/team_teambg01.png", png},
                         {root + "UI/Team/team_teambg03.png", png},
                         {root + "GameMaterial/Battle/mapMat/10004/10004_2.mat",
                          R"({"shader": "Debug/Glow"})"},
                         {root + "Bench/Figures/130405.prefab", R"({"name": "Dummy", "rect": {}})"},
                     });
    }

    template <class Bench, class SetUp>
    Ref<Bench> Open(SetUp setUp) {
        // The bench receives its parts in the set-up callback, and setUp comes last, so a test can
        // replace what is filled in here.
        const Ref<Bench> bench = stage->AddComponent<Bench>([&](Bench& made) {
            for (int layer = 0; layer < kMapLayerCount; ++layer)
                made.images.push_back(Add<Image>("Map"));
            // These members belong to camera benches; without the constexpr test, Open would not
            // compile for TestBloom.
            if constexpr (std::derived_from<Bench, CameraBench>) {
                made.heroGo = Add("Hero");
                made.tempBattleHpGo = Add("Bar");
                // Model 404 has no packaged prefab. The second entry keeps the default model,
                // stands on the right and takes slot 9.
                made.jackstrawInfos = {{.heroModelId = 404}, {.isLeft = false, .posIndex = 9}};
            }
            setUp(made);
        });
        // Press needs a drawn button to aim at, so Open returns once the bench has drawn its first
        // texts.
        StepUntil([&] { return !gui.Texts().empty(); });
        return bench;
    }

    Ref<SceneObject> Add(const char* name) {
        return SceneObject::CreateRect(name, stage->GetTransform());
    }

    template <class T>
    Ref<T> Add(const char* name) {
        return Add(name)->AddComponent<T>();
    }

    Ref<SceneObject> stage = SceneObject::CreateRect("Stage", canvas->GetTransform());
};

TEST_F(StageBenchTest, TheFocusGoesToItsTargetAndBackFromWhereItWasStopped) {
    const Ref<RectTransform> near = Add("Near")->GetRectTransform();
    const Ref<RectTransform> ground = Add("Ground")->GetRectTransform();
    const auto marker = Build(R"({"name": "RightComp", "rect": {}, "children": [
        {"name": "2", "rect": {}, "components": [{"type": "Image"}]}]})",
                              ground)
                            ->GetComponentInChildren<Image>();
    const auto bench = Open<TestCameraFocus>([&](TestCameraFocus& made) {
        made.focusRectTrs = {near, ground, Add("Far")->GetRectTransform()};
        // This curve is at its full value by half of the time, so on the way back x arrives before
        // y does.
        made.resumePosXCure = {{0, 0}, {0.5f, 1}};
    });
    EXPECT_EQ(marker->GetSprite()->texture->name, "team_teambg01");

    Press("聚焦");
    EXPECT_EQ(marker->GetSprite()->texture->name, "team_teambg03");
    Step(0.2);
    // Two thirds of the way to (-60, 40): -60 * 2/3 = -40 and 40 * 2/3 = 80/3.
    EXPECT_THAT(ground->LocalPosition(), IsNear(Vector3(-40, 80.0f / 3, 0)));
    Step(0.2);
    EXPECT_EQ(near->LocalPosition(), Vector3(-15, 15, 0));
    EXPECT_EQ(ground->LocalScale(), Vector3(1.125f, 1.125f, 1));
    EXPECT_TRUE(gui.Shows("停止"));
    // The stop button is still drawn in the frame that completes the move, and goes with the next
    // one.
    Step();
    EXPECT_FALSE(gui.Shows("停止"));

    Press("恢复");
    Step(0.15);
    // After 0.15 seconds x is already back from -60 to 0, while y is halfway from 40 to 0.
    EXPECT_THAT(ground->LocalPosition(), IsNear(Vector3(0, 20, 0)));
    Press("停止");
    const Vector3 stopped = ground->LocalPosition();
    Step(1);
    // Press runs a frame of no length, so the new focus has to begin exactly where the stop left
    // the ground, even after an idle second.
    Press("聚焦");
    EXPECT_THAT(ground->LocalPosition(), IsNear(stopped));

    // One dummy however often it was played: the template without a figure is skipped.
    const auto dummies =
        std::ranges::count(stage->Subtree(Inactive::Skip), "Dummy", &SceneObject::name);
    EXPECT_EQ(dummies, 1);
    // The middle of the screen is at 360, slot 9 on the right stands 446 from it, and the bar
    // hangs 60 to the left of that: 746.
    EXPECT_EQ(stage->GetTransform().Find("Dummy/Bar")->Position().x, 360 + 446 - 60);

    Press("日志");
    // Five curves log these same two keys. The resume curve set above has its second key at 0.5,
    // so it cannot be among them.
    EXPECT_EQ(log.Take("[0] time:0 value:0 inTangent:-1 outTangent:1\n"
                       "[1] time:1 value:1 inTangent:1 outTangent:-1\n")
                  .size(),
              5u);
}

// The bench is of no use unless it shows what the game will.
TEST_F(StageBenchTest, TheShakeBenchMovesTheViewAsTheRealShakeDoes) {
    const Ref<Camera> camera = Spawn<Camera>();
    // Generic because the bench and the real shake are separate types with the same field names.
    // The cast goes through decltype since the mode's type is taken from whichever shake is
    // passed.
    const auto tune = [&](auto& shake, int mode, float radius, float speed) {
        shake.shakeCamera = camera;
        shake.shakeMode = static_cast<decltype(shake.shakeMode)>(mode);
        shake.shakeDuration = 0.2f;
        shake.shakeSpeed = speed;
        shake.volumeShakeXY = {200, -100};
        shake.volumeShakeRotate = radius;
        shake.shakeAmountMin = 100;
        shake.shakeAmountMax = 200;
    };
    const auto record = [&](auto& shake) {
        // The same seed before each run gives both shakes the same random numbers; without it
        // their paths could not be compared.
        Random::Seed(7);
        std::vector<Vector3> views;
        // The limit of 1000 views keeps a shake that does not end from hanging the test; the
        // length check below then fails.
        for (shake.Play(); shake.IsPlay() && views.size() < 1000;) {
            Step(0.01);
            // A fixed point seen through the camera turns each frame's view into one vector that
            // can be compared with a tolerance.
            views.push_back(MultiplyPoint(camera->ViewMatrix(), {0, 0, 10}));
        }
        return views;
    };

    const auto bench = Open<TestCameraShake>([](TestCameraShake&) {});
    const auto real = Spawn<Quenmar::Shake>();
    const struct {
        int mode;
        float radius, speed;
    } cases[] = {{1, 0, 12}, {1, 0, -12}, {2, 0, 12}, {3, 200, 12}, {3, -200, 12}};
    for (const auto& [mode, radius, speed] : cases) {
        SCOPED_TRACE(fmt::format("mode {}, speed {}", mode, speed));
        tune(*bench, mode, radius, speed);
        tune(*real, mode, radius, speed);
        const std::vector<Vector3> expected = record(*real), seen = record(*bench);
        // An ASSERT, since the loop below uses one index for both lists and would run past the end
        // of a shorter one.
        ASSERT_EQ(seen.size(), expected.size());
        EXPECT_LT(seen.size(), 1000u);  // each ends by itself
        for (std::size_t frame = 0; frame < seen.size(); ++frame) {
            EXPECT_THAT(seen[frame], IsNear(expected[frame])) << frame;
        }
    }

    const Matrix4 rest = camera->ViewMatrix();
    Press("震动");
    // Press adds no time, so the view has to move in the very frame in which the shake starts.
    EXPECT_NE(camera->ViewMatrix(), rest);
    Press("停止");
    EXPECT_EQ(camera->ViewMatrix(), rest);
}

TEST_F(StageBenchTest, TheBloomBenchAppliesMapsAndGlowOnlyOnAChange) {
    const auto bench = Open<TestBloom>([&](TestBloom& made) {
        made.petSG = Add<SkeletonGraphic>("Pet");
        made.heroSGs = {Add<SkeletonGraphic>("Hero")};
        made.bossSG = Add<SkeletonGraphic>("Boss");
        while (made.materials.size() < 3) made.materials.push_back(Material::Default()->Clone());
    });
    const Image& hills = *bench->images[1];
    // In the order of bench->materials, pet, hero and boss, so the two lists can be compared
    // directly.
    const auto materials = [&] {
        return std::vector{bench->petSG->material, bench->heroSGs[0]->material,
                           bench->bossSG->material};
    };
    Press("10003");
    // The layer keeps its 100 by 100 size, so this first press has laid nothing out. The same
    // button pressed after 10004 is a change, and is checked at the end.
    EXPECT_EQ(hills.GetRectTransform().SizeDelta(), Vector2(100, 100));
    EXPECT_THAT(materials(), testing::Each(nullptr));

    Press("10004");
    EXPECT_EQ(bench->images[0]->GetSprite()->texture->Width(), 65);
    EXPECT_EQ(hills.GetSprite()->texture->Width(), 2);
    EXPECT_EQ(hills.GetRectTransform().SizeDelta(), Vector2(1440, 1164));
    EXPECT_EQ(materials(), bench->materials);

    Press("关");
    EXPECT_EQ(hills.material, nullptr);
    EXPECT_THAT(materials(), testing::Each(nullptr));
    Press("开");
    EXPECT_NE(hills.material, nullptr);

    Press("10003");
    EXPECT_EQ(hills.GetRectTransform().AnchoredPosition(), Vector2(14, 515));
    EXPECT_LE(gui.AreaOf("10020").Max().x, 720);
}

}  // namespace
}  // namespace Testing
