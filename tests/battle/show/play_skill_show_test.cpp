#include "battle/show/play_skill_show.h"

#include <filesystem>

#include "battle/data/skill_data.h"
#include "battle/panel/skill_show_panel.h"
#include "battle/panel/ui_manager.h"
#include "battle/register_types.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/files.h"
#include "engine/media/audio/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "startup/register_types.h"
#include "startup/screens/play_video.h"
#include "support/engine_test.h"
#include "support/media_files.h"
#include "support/packed_assets.h"
#include "tween/register_types.h"
#include "tween/shake.h"
#include "ui/register_types.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quenmar::BattleSkill;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr double kStep = 0.1;  // a frame; the skills' events lie between frames
constexpr char kRoot[] = "Assets/DynamicRes/";

// The content that a game author has laid down: the panel, the figures, their effects and the
// skills, in tests/battle/show/content.
AssetFiles AuthoredContent() {
    AssetFiles files;
    const std::filesystem::path root = SHOW_CONTENT;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().lexically_relative(root).generic_string()] =
            std::string(AsText(ReadFile(entry.path())));
    }
    files[std::string(kRoot) + "Sound/battle/boom.mp3"] = MediaFile("tone.mp3");
    files[std::string(kRoot) + "Video/BattleSkill/intro.mp4"] = MediaFile("colors.mp4");
    files[std::string(kRoot) + "Video/BattleSkill/broken.mp4"] = "not a video";
    return files;
}

class PlaySkillShowTest : public EngineTest {
protected:
    PlaySkillShowTest() {
        Quenmar::RegisterStartupTypes();
        Quenmar::RegisterTweenTypes();
        Quenmar::RegisterUiTypes();
        Quenmar::RegisterBattleTypes();
    }

    void Package(AssetFiles changes = {}) {
        AssetFiles files = AuthoredContent();
        for (auto& [path, text] : changes) files[path] = std::move(text);
        PackageAssets(package, files);
        Await(AssetBundles::Initialize());
    }

    static std::shared_ptr<SkillData> Skill(int id) {
        const std::string path = fmt::format("{}Data/SkillData/{}.json", kRoot, id);
        const auto text = AssetBundles::Load(path).As<TextAsset>();
        if (!text) throw Error("no skill " + path);
        return SkillData::Deserialize(path, text->Text());
    }

    static std::shared_ptr<SkillData> Skill(std::string_view json) {
        return SkillData::Deserialize("inline", json);
    }

    // Shows the skill against figure 130601, from slot 5 at slot 2, with tips, and waits for the
    // panel.
    void Show(const std::shared_ptr<SkillData>& skill, bool reversed = false, bool tips = true) {
        times.clear();
        player.Show(
            skill, kDefender, kAtkSlot, kDefSlot, reversed,
            [this](float time) {
                times.push_back(time);
                if (onTime) onTime(time);
            },
            false, tips);
        StepUntil([&] { return !times.empty(); }, kStep);
    }

    // Runs frames until the show time reaches `time`.
    void StepTo(float time) {
        for (int frame = 0; times.empty() || times.back() < time - 1e-3f; ++frame) {
            if (frame > 1000) throw Error(fmt::format("the show never reached {}", time));
            Step(kStep);
        }
    }

    const SkillShowPanelMono& Stage() const { return *player.ShowPanel()->Mono(); }

    std::vector<int> FiredTypes() const {
        std::vector<int> types;
        for (const auto& event : player.ExecuteEvents()) types.push_back(event->type);
        return types;
    }

    static Ref<SceneObject> Child(const SceneObject& object, std::string_view path) {
        const Ref<Transform> found = object.GetTransform().Find(path);
        return found ? Ref<SceneObject>(found->Owner()) : nullptr;
    }

    static std::string Clip(const PlaySkillShow::SkillHero& hero) {
        const SkeletonAnimation* clip = hero.FigureGraphic->CurrentAnimation(0);
        return clip ? clip->name : "";
    }

    static constexpr int kDefender = 130601;
    static constexpr int kAtkSlot = 5;
    static constexpr int kDefSlot = 2;

    PlaySkillShow& player = PlaySkillShow::Instance();
    std::vector<float> times;
    std::function<void(float)> onTime;
};

// The whole of "Blade Rush", normal and mirrored.
TEST_F(PlaySkillShowTest, AShowPlaysEveryEventAtItsTime) {
    Package();
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "normal");
        Show(Skill(1001), reversed);
        ASSERT_TRUE(player.ShowPanel());
        EXPECT_TRUE(player.IsPlay(1001));
        EXPECT_FALSE(player.IsPlay(1002));
        const SkillShowPanelMono& stage = Stage();
        const SceneObject& left = stage.leftHeroNodes[0]->Owner();
        const SceneObject& right = stage.rightHeroNodes[0]->Owner();

        // The figures stand in their slots, idling.
        const auto& atk = player.AtkHero();
        const auto& def = player.DefHero();
        EXPECT_EQ(atk.HeroId, 110501);
        EXPECT_EQ(def.HeroId, kDefender);
        EXPECT_EQ(atk.GO->Parent(), reversed ? &right : &left);
        EXPECT_EQ(def.GO->Parent(), reversed ? &left : &right);
        EXPECT_THAT(atk.GO->GetTransform().LocalPosition(), IsNear(Vector3(-306, -390, 0)));
        EXPECT_THAT(def.GO->GetTransform().LocalPosition(), IsNear(Vector3(-168, -316, 0)));
        EXPECT_THAT(Vector2(atk.GO->GetTransform().Position()), IsNear(atk.StartPos));
        EXPECT_EQ(Clip(atk), "idle");
        EXPECT_FALSE(atk.FigureGraphic->raycastTarget);
        EXPECT_FALSE(atk.FigureGraphic->UseClipping());

        // Ready: one report, then two more when the clock starts, and nothing fires before 0.1.
        StepTo(0.1f);
        EXPECT_THAT(std::vector(times.begin(), times.begin() + 4),
                    ElementsAre(0, 0, 0, testing::FloatNear(0.1f, 1e-4f)));
        EXPECT_THAT(FiredTypes(), ElementsAre(11));
        EXPECT_EQ(Clip(atk), "attack");
        ASSERT_EQ(stage.heroSortCom->_nodeSorts.size(), 2u);
        EXPECT_EQ(stage.heroSortCom->_nodeSorts[0].orderOffset, 6);
        EXPECT_EQ(stage.heroSortCom->_nodeSorts[0].nodeTr, Ref(def.GO->GetTransform()));
        EXPECT_EQ(stage.heroSortCom->_nodeSorts[1].orderOffset, 7);

        // The focus goes to the defender's front slot, the slash lands on the defender and the
        // sound plays.
        StepTo(0.4f);
        const auto& sound = stage.battleCamera->GetComponent<AudioSource>();
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->IsPlaying());
        EXPECT_FALSE(sound->loop);
        const Ref<SceneObject> wrapper = Child(def.GO->GetTransform().Find("ef_2")->Owner(),
                                               reversed ? "node_slash_r" : "node_slash");
        ASSERT_TRUE(wrapper);
        const Ref<SceneObject> slash = Child(*wrapper, reversed ? "slash_r" : "slash");
        ASSERT_TRUE(slash);
        EXPECT_EQ(slash->GetTransform().LocalScale().x, -1);

        StepTo(0.5f);
        // The attacker has run up to the defender: 0.565 world units in front of it, which the
        // figure layer has since moved and scaled with the focus.
        const auto inLayer = [&](const PlaySkillShow::SkillHero& hero) {
            return stage.HeroesRectTransform->InverseTransformPoint(
                hero.GO->GetTransform().Position());
        };
        EXPECT_THAT(inLayer(atk) - inLayer(def), IsNear(Vector3(reversed ? 113 : -113, 0, 0)));
        const float side = reversed ? 1 : -1;
        EXPECT_THAT(stage.MapRectTransform4->LocalPosition(), IsNear(Vector3(side * 15, 15, 0)));
        EXPECT_THAT(stage.MapRectTransform2->LocalPosition(), IsNear(Vector3(side * 60, 40, 0)));
        EXPECT_THAT(stage.HeroesRectTransform->LocalScale(), IsNear(Vector3(1.125f, 1.125f, 1)));
        EXPECT_THAT(stage.MapRectTransform1->LocalPosition(), IsNear(Vector3()));

        // The camera shakes; the defender is hit, under the black mask.
        StepTo(0.6f);
        const auto shake = stage.battleCamera->GetComponent<Quenmar::Shake>();
        ASSERT_TRUE(shake);
        EXPECT_TRUE(shake->IsPlay());
        EXPECT_EQ(Clip(def), "hit");
        const SceneObject& mask = stage.atkMaskRectTransform->Owner();
        EXPECT_TRUE(mask.ActiveSelf());
        EXPECT_TRUE(player.Tips().empty());

        // A tip 0.1 s after the hit, over the defender; the damage moment brings the second.
        StepTo(0.7f);
        ASSERT_EQ(player.Tips().size(), 1u);
        const float tipX = reversed ? -168 : 168;
        EXPECT_THAT(player.Tips()[0]->GetTransform().LocalPosition(),
                    IsNear(Vector3(tipX, -121, 0)));
        EXPECT_TRUE(Child(*player.Tips()[0], "node/damageText")->ActiveSelf());
        EXPECT_FALSE(Child(*player.Tips()[0], "node/cureText")->ActiveSelf());
        StepTo(1.0f);
        EXPECT_FALSE(mask.ActiveSelf());
        ASSERT_EQ(player.Tips().size(), 2u);
        EXPECT_THAT(player.Tips()[0]->GetTransform().LocalPosition(),
                    IsNear(Vector3(tipX, -81, 0)));
        EXPECT_THAT(player.Tips()[1]->GetTransform().LocalPosition(),
                    IsNear(Vector3(tipX - 15, -121, 0)));

        // The video holds the clock, and the figures with it, until it ends.
        StepTo(1.1f);
        const auto video = stage.videoRawImage->GetComponent<Quenmar::PlayVideo>();
        ASSERT_TRUE(video);
        EXPECT_EQ(video->GetStatus(), Quenmar::PlayVideo::Status::Playing);
        Step(kStep, 5);
        EXPECT_NEAR(times.back(), 1.1f, 1e-4f);
        EXPECT_EQ(atk.FigureGraphic->timeScale, 0);
        EXPECT_EQ(stage.videoRawImage->color.a, 1);
        StepUntil([&] { return times.back() > 1.15f; }, kStep);
        EXPECT_EQ(atk.FigureGraphic->timeScale, 1);
        EXPECT_EQ(stage.videoRawImage->color.a, 0);

        // The focus comes back and the attacker goes home; the show ends at its length, after the
        // event just past it but before the one far beyond.
        StepTo(1.95f);
        EXPECT_THAT(stage.MapRectTransform2->LocalPosition(), IsNear(Vector3()));
        EXPECT_THAT(stage.HeroesRectTransform->LocalScale(), IsNear(Vector3(1, 1, 1)));
        EXPECT_THAT(Vector2(atk.GO->GetTransform().Position()), IsNear(atk.StartPos));
        EXPECT_FALSE(player.IsPlay(1001));
        EXPECT_EQ(times.back(), 1.95f);
        EXPECT_EQ(FiredTypes().back(), 999);
        EXPECT_EQ(FiredTypes().size(), 12u);
        const std::size_t reports = times.size();
        Step(kStep, 3);
        EXPECT_EQ(times.size(), reports);

        // What was on the stage stays there until it is cleared.
        EXPECT_TRUE(atk.GO);
        EXPECT_EQ(player.Tips().size(), 2u);
    }
    player.Clear();
}

}  // namespace
}  // namespace Testing
