/*
 * Plays whole skill shows through the PlaySkillShow singleton, frame by frame, and checks what
 * stands on the stage at given show times. Each test packs the authored content, sometimes with
 * files replaced, then starts a skill loaded from that content or built inline. The player's time
 * callback fills a list of reports, and the stepping helpers watch that list to know how far the
 * show has come. Later tests disturb a show by pausing, replacing or clearing it, or by taking
 * away its assets, figures or panel.
 */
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

constexpr double kStep = 0.1;  // a frame; the skills' events lie between frames
constexpr char kRoot[] = "Assets/DynamicRes/";

// The content that a game author has laid down: the panel, the figures, their effects and the
// skills, in tests/battle/show/content.
AssetFiles AuthoredContent() {
    AssetFiles files;
    const std::filesystem::path root = SHOW_CONTENT;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Keys are relative to the content folder and use forward slashes on every platform, so
        // they match the asset paths that the game asks for.
        files[entry.path().lexically_relative(root).generic_string()] =
            std::string(AsText(ReadFile(entry.path())));
    }
    files[std::string(kRoot) + "Sound/battle/boom.mp3"] = MediaFile("tone.mp3");
    files[std::string(kRoot) + "Video/BattleSkill/intro.mp4"] = MediaFile("colors.mp4");
    // Text under a video's name: the file is found in the package but cannot be opened as a video,
    // unlike a name that is not there at all.
    files[std::string(kRoot) + "Video/BattleSkill/broken.mp4"] = "not a video";
    return files;
}

// Game code on an effect that ends the show as the effect appears.
class ClearsTheShow : public Component {
public:
    static void Describe(Fields<ClearsTheShow>&) {}

private:
    // Clear runs here while the player is still in the middle of putting the effect on the stage,
    // so the player has to cope with losing its show inside its own event.
    void OnCreated() override { PlaySkillShow::Instance().Clear(); }
};

// A skill of the given length and events, from a hero whose effects lie in the content.
std::string SkillJson(float totalTime, std::string_view events, int campType = 1, int atkType = 2,
                      int actorId = 110501) {
    // The id is always 7, which is why tests with inline skills ask IsPlay(7). The events are a
    // comma-separated run of JSON objects that goes into the array as it is; doubled braces are
    // fmt's way to write a single one.
    return fmt::format(R"({{"id": 7, "actorId": {}, "movementData": {{"atk_type": {},
        "skillUsefulCamp_type": {}, "totalTime": {}, "events": [{}]}}}})",
                       actorId, atkType, campType, totalTime, events);
}

// Drives the one shared player. A test calls Package first, since both the skills by id and the
// figures come from the bundles, then Show, then StepTo for each moment that it checks.
class PlaySkillShowTest : public EngineTest {
protected:
    // The component types are registered before any prefab is loaded, because prefabs name their
    // components by these strings.
    PlaySkillShowTest() {
        Quenmar::RegisterStartupTypes();
        Quenmar::RegisterTweenTypes();
        Quenmar::RegisterUiTypes();
        Quenmar::RegisterBattleTypes();
        RegisterComponent<ClearsTheShow>("ClearsTheShow");
    }

    void Package(AssetFiles changes = {}) {
        AssetFiles files = AuthoredContent();
        // A change with the path of an authored file replaces it, and one with a new path adds a
        // file. This has to happen before packing, as the bundles are initialised from the packed
        // result.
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
        // Reports of an earlier show must go first, or the wait below would end at once on one of
        // them.
        times.clear();
        player.Show(
            skill, kDefender, kAtkSlot, kDefSlot, reversed,
            [this](float time) {
                // The time is recorded before onTime runs. A callback that starts another show
                // empties the list, so recording afterwards would put the old show's time among
                // the new show's reports.
                times.push_back(time);
                if (onTime) onTime(time);
            },
            false, tips);
        StepUntil([&] { return !times.empty(); }, kStep);
    }

    // Runs frames until the show time reaches `time`.
    void StepTo(float time) {
        // The tolerance absorbs the rounding that builds up when steps of 0.1 are added:
        // StepTo(0.7f) accepts any report from 0.699 on. The frame limit turns a stuck clock into
        // an error with the log's lines printed, not an endless loop.
        for (int frame = 0; times.empty() || times.back() < time - 1e-3f; ++frame) {
            if (frame > 1000) {
                for (auto& line : log.TakeTexts()) std::cerr << line << "\n";
                throw Error(fmt::format("the show never reached {}, only {}", time, times.back()));
            }
            Step(kStep);
        }
    }

    // Needs an open panel that has its stage component, so call it only after Show has returned
    // and before Clear.
    const SkillShowPanelMono& Stage() const { return *player.ShowPanel()->Mono(); }

    // Types in the order in which the events fired, which within one step is not the order of
    // their times.
    std::vector<int> FiredTypes() const {
        std::vector<int> types;
        for (const auto& event : player.ExecuteEvents()) types.push_back(event->type);
        return types;
    }

    // Gives null when the path leads nowhere, so a test can assert that an object is there before
    // it looks inside.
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

    // The same instance that ClearsTheShow reaches through Instance(), so a clear from inside an
    // effect shows up here.
    PlaySkillShow& player = PlaySkillShow::Instance();
    std::vector<float> times;
    std::function<void(float)> onTime;
};

// The whole of "Blade Rush", normal and mirrored.
TEST_F(PlaySkillShowTest, AShowPlaysEveryEventAtItsTime) {
    Package();
    // The second pass calls Show over the finished first show without a Clear between them, so it
    // also covers replacing a show whose figures and tips are still on the stage.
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
        // Mirroring swaps the sides' parent nodes, while the local positions checked below are the
        // same in both passes.
        EXPECT_EQ(atk.GO->Parent(), reversed ? &right : &left);
        EXPECT_EQ(def.GO->Parent(), reversed ? &left : &right);
        // Slot 5 lies at (-138, -74) and slot 2 at (0, 0). Both are shifted by (-168, -316), which
        // gives (-306, -390) for the attacker and (-168, -316) for the defender.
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
        // The effect hangs in a wrapper named after it with node_ in front. A mirrored show takes
        // the variant ending in _r, yet the scale's x is -1 in both passes.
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
        // At 200 panel units to a world unit, 0.565 comes to 113. Measuring inside the figure
        // layer takes out the layer's own shift and its scale of 1.125.
        EXPECT_THAT(inLayer(atk) - inLayer(def), IsNear(Vector3(reversed ? 113 : -113, 0, 0)));
        // The focus shifts the map layers by different amounts, and layer 1 not at all. Only x
        // changes sign with the side; y stays the same.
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
        // The defender's local x is -168, which comes out as 168 on the right side and -168 on the
        // left. A new tip starts 195 above the figure's local y: -316 + 195 = -121.
        const float tipX = reversed ? -168 : 168;
        EXPECT_THAT(player.Tips()[0]->GetTransform().LocalPosition(),
                    IsNear(Vector3(tipX, -121, 0)));
        EXPECT_TRUE(Child(*player.Tips()[0], "node/damageText")->ActiveSelf());
        EXPECT_FALSE(Child(*player.Tips()[0], "node/cureText")->ActiveSelf());
        StepTo(1.0f);
        EXPECT_FALSE(mask.ActiveSelf());
        ASSERT_EQ(player.Tips().size(), 2u);
        // The second tip takes the place at -121 and pushes the first up by 40, to -81. Its own 15
        // to the left is not mirrored, so x is 153 in the normal pass and -183 in the reversed
        // one.
        EXPECT_THAT(player.Tips()[0]->GetTransform().LocalPosition(),
                    IsNear(Vector3(tipX, -81, 0)));
        EXPECT_THAT(player.Tips()[1]->GetTransform().LocalPosition(),
                    IsNear(Vector3(tipX - 15, -121, 0)));

        // The video holds the clock, and the figures with it, until it ends.
        // Its step goes on: a dialog just before it still fires, after it.
        StepTo(1.1f);
        const std::vector<int> fired = FiredTypes();
        EXPECT_THAT(std::vector(fired.end() - 2, fired.end()), ElementsAre(33, 32));
        const auto video = stage.videoRawImage->GetComponent<Quenmar::PlayVideo>();
        ASSERT_TRUE(video);
        EXPECT_EQ(video->GetStatus(), Quenmar::PlayVideo::Status::Playing);
        // Five frames would carry a running clock to 1.6; the last report has to stay at 1.1.
        Step(kStep, 5);
        EXPECT_NEAR(times.back(), 1.1f, 1e-4f);
        // A video stops the figures and the sound as well as the clock, unlike PausePlay, which
        // leaves the figures moving.
        EXPECT_EQ(atk.FigureGraphic->timeScale, 0);
        EXPECT_EQ(sound->pitch, 0);
        EXPECT_EQ(stage.videoRawImage->color.a, 1);
        // 1.15 lies between the held time and the next report at 1.2, so this waits for the first
        // step after the video.
        StepUntil([&] { return times.back() > 1.15f; }, kStep);
        EXPECT_EQ(atk.FigureGraphic->timeScale, 1);
        EXPECT_EQ(sound->pitch, 1);
        EXPECT_EQ(stage.videoRawImage->color.a, 0);

        // The focus comes back and the attacker goes home; the show ends at its length, after the
        // event just past it but before the one far beyond.
        StepTo(1.95f);
        EXPECT_THAT(stage.MapRectTransform2->LocalPosition(), IsNear(Vector3()));
        EXPECT_THAT(stage.HeroesRectTransform->LocalScale(), IsNear(Vector3(1, 1, 1)));
        EXPECT_THAT(Vector2(atk.GO->GetTransform().Position()), IsNear(atk.StartPos));
        EXPECT_FALSE(player.IsPlay(1001));
        // The last step would reach 2.0, but the report is cut to the show's length. Events are
        // still taken up to the step's end, which lets one just past 1.95 fire.
        EXPECT_EQ(times.back(), 1.95f);
        EXPECT_EQ(FiredTypes().back(), 999);
        EXPECT_EQ(FiredTypes().size(), 13u);
        const std::size_t reports = times.size();
        Step(kStep, 3);
        EXPECT_EQ(times.size(), reports);

        // What was on the stage stays there until it is cleared.
        EXPECT_TRUE(atk.GO);
        EXPECT_EQ(player.Tips().size(), 2u);
    }
    player.Clear();
}

// The step up to 0.1 covers the events at 0, 0.02 and 0.08 and fires them as 0.08, 0.02, 0, which
// is neither the file's order nor that of time. The event at 0.15 waits for the next step, so
// order between steps still follows time.
TEST_F(PlaySkillShowTest, EventsDueInOneStepFireLatestFirst) {
    Package();
    const auto skill =
        Skill(SkillJson(0.5f, R"({"type": 999, "startTime": 0.02}, {"type": 32, "startTime": 0.08},
                                 {"type": 102, "startTime": 0.15}, {"type": 42, "startTime": 0})"));
    Show(skill);
    Step(kStep, 2);
    EXPECT_TRUE(player.ExecuteEvents().empty()) << "the first step only starts the clock";
    StepTo(0.1f);
    EXPECT_THAT(FiredTypes(), ElementsAre(32, 999, 42));
    StepTo(0.2f);
    EXPECT_THAT(FiredTypes(), ElementsAre(32, 999, 42, 102));

    // The show plays copies; the skill's own events stay as they were.
    for (const auto& fired : player.ExecuteEvents()) {
        // The elements are compared as pointers, so a fired event that was the skill's own object
        // would be found here even though a copy has equal contents.
        EXPECT_THAT(skill->movementData->events, testing::Not(testing::Contains(fired)));
    }
}

// The four reports are the one when ready, two as the clock starts and one at the end, cut to 0.
// The event at 0.05 fires because that last step still reaches 0.1; the one at 0.3 lies beyond it.
TEST_F(PlaySkillShowTest, AShowOfLengthZeroEndsOnItsSecondStep) {
    Package();
    Show(
        Skill(SkillJson(0, R"({"type": 32, "startTime": 0.05}, {"type": 999, "startTime": 0.3})")));
    StepUntil([&] { return times.size() == 4; }, kStep);
    EXPECT_THAT(times, ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(player.IsPlay(7));
    EXPECT_THAT(FiredTypes(), ElementsAre(32));
    Step(kStep, 5);
    EXPECT_EQ(times.size(), 4u);
}

TEST_F(PlaySkillShowTest, PauseFreezesOnlyTheClock) {
    Package();
    // With no show running, pausing and resuming must have no effect on the show that follows. The
    // same pair after Clear at the end checks the other side.
    player.PausePlay();
    player.ResumePlay();
    Show(Skill(SkillJson(1, R"({"type": 11, "startTime": 0.05, "clipName": "attack"},
                                 {"type": 32, "startTime": 0.45})")));
    StepTo(0.2f);
    player.ResumePlay();  // without a pause: nothing
    player.PausePlay();
    const std::size_t reports = times.size();
    // Ten frames are a whole second, enough to carry a running clock from 0.2 past the show's
    // length of 1, so a pause that failed would surely add reports.
    Step(kStep, 10);
    EXPECT_EQ(times.size(), reports);
    EXPECT_EQ(FiredTypes().size(), 1u);
    EXPECT_EQ(player.AtkHero().FigureGraphic->timeScale, 1) << "the figures go on";
    EXPECT_TRUE(player.IsPlay(7));

    player.ResumePlay();
    StepTo(0.5f);
    EXPECT_THAT(FiredTypes(), ElementsAre(11, 32));
    player.Clear();
    EXPECT_FALSE(player.IsPlay(7));
    player.PausePlay();
    player.ResumePlay();
}

TEST_F(PlaySkillShowTest, AnOwnCampSkillShowsCureTipsOverTheAttacker) {
    Package();
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "normal");
        Show(Skill(1002), reversed);
        StepTo(0.1f);
        // A buff on the attacker: mounted on its root node, never mirrored in scale.
        const auto& atk = player.AtkHero();
        const Ref<SceneObject> wrapper = Child(*atk.GO, "root/node_aura_buff");
        ASSERT_TRUE(wrapper);
        EXPECT_EQ(Child(*wrapper, "aura_buff")->GetTransform().LocalScale(), Vector3(1, 1, 1));

        // A hurt moment with its choice set brings no tip; the other two do.
        StepTo(0.6f);
        // Skill 1002 has three hurt moments, all of which fire, but one has its choice set and so
        // brings no tip.
        ASSERT_EQ(player.Tips().size(), 2u);
        // The attacker's local x of -306 changes sign on the right side. Its y gives -390 + 195 =
        // -195 for the newest tip, and the older one has been raised by 40 to -155.
        const float x = reversed ? 306 : -306;
        EXPECT_THAT(player.Tips()[0]->GetTransform().LocalPosition(), IsNear(Vector3(x, -155, 0)));
        EXPECT_THAT(player.Tips()[1]->GetTransform().LocalPosition(),
                    IsNear(Vector3(x - 15, -195, 0)));
        EXPECT_TRUE(Child(*player.Tips()[1], "node/cureText")->ActiveSelf());
        EXPECT_FALSE(Child(*player.Tips()[1], "node/damageText")->ActiveSelf());
    }

    // Without tips, moments pass quietly.
    Show(Skill(1002), false, false);
    StepTo(0.6f);
    EXPECT_TRUE(player.Tips().empty());
    player.Clear();
}

// Sideways offsets repeat as 0, -15, 15, so the fourth tip is back at 168. Each new tip lifts the
// earlier ones by 40: after four, the first has risen three times, from -121 to -1.
TEST_F(PlaySkillShowTest, TipsStepAsideInThrees) {
    Package();
    Show(
        Skill(SkillJson(0.6f, R"({"type": 888, "startTime": 0.05}, {"type": 888, "startTime": 0.15},
                                   {"type": 888, "startTime": 0.25}, {"type": 888, "startTime": 0.35})")));
    StepTo(0.4f);
    std::vector<Vector3> places;
    for (const auto& tip : player.Tips()) places.push_back(tip->GetTransform().LocalPosition());
    EXPECT_THAT(places, ElementsAre(IsNear(Vector3(168, -1, 0)), IsNear(Vector3(153, -41, 0)),
                                    IsNear(Vector3(183, -81, 0)), IsNear(Vector3(168, -121, 0))));
    player.Clear();
}

TEST_F(PlaySkillShowTest, FiguresFallBackToTheDefaultOnes) {
    Package();
    // An actor id of 10000 or a hit id of 0 is replaced by the default figure for that side,
    // 110403 or 130405. Attack type 4 puts both defaults on the stage, even though both ids given
    // have figures of their own.
    const struct {
        int actorId;
        int atkType;
        int hitId;
        int atkShown;
        int defShown;
    } cases[] = {
        {110501, 2, 130601, 110501, 130601},
        {10000, 2, 130601, 110403, 130601},
        {110501, 2, 0, 110501, 130405},
        {110501, 4, 130601, 110403, 130405},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actorId);
        times.clear();
        // No time callback is passed, so there are no reports to wait for; the attacker's object
        // serves as the sign that the figures are up.
        player.Show(Skill(SkillJson(0.2f, "", 1, c.atkType, c.actorId)), c.hitId, 1, 1, false, {},
                    false, true);
        StepUntil([&] { return static_cast<bool>(player.AtkHero().GO); }, kStep);
        EXPECT_EQ(player.AtkHero().HeroId, c.atkShown);
        EXPECT_EQ(player.DefHero().HeroId, c.defShown);
        EXPECT_EQ(player.DefHero().GO->name, fmt::format("Hero{}", c.defShown));
    }
    player.Clear();
}

// Tries a skill without movement data, an attacker and a defender without a figure, and no skill
// at all. Each must be turned down before the running show is touched, so 1002 goes on and still
// brings its two tips. Unlike 10000 in the fallback test, 110999 gets no default figure.
TEST_F(PlaySkillShowTest, ASkillThatCannotBeStagedIsRefusedAndLeavesTheShowAlone) {
    Package();
    Show(Skill(1002));
    StepTo(0.1f);

    player.Show(Skill(R"({"id": 8, "actorId": 110501})"), 130601, 1, 1, false, {}, false, true);
    log.ExpectError("The skill 8 has no show");
    player.Show(Skill(SkillJson(1, "", 1, 2, 110999)), 130601, 1, 1, false, {}, false, true);
    log.ExpectError("The figure 110999 cannot be loaded");
    player.Show(Skill(SkillJson(1, "")), 130999, 1, 1, false, {}, false, true);
    log.ExpectError("The figure 130999 cannot be loaded");
    player.Show(nullptr, 130601, 1, 1, false, {}, false, true);

    EXPECT_TRUE(player.IsPlay(1002));
    StepTo(0.6f);
    EXPECT_EQ(player.Tips().size(), 2u);
    player.Clear();
}

TEST_F(PlaySkillShowTest, MissingOrBrokenAssetsAreSkippedAndNoVideoHoldsTheShow) {
    Package();
    Show(Skill(
        SkillJson(0.6f, R"({"type": 21, "startTime": 0.05, "effectName": "nothing", "nodeType": 3},
                                   {"type": 31, "startTime": 0.05, "audioName": "silence"},
                                   {"type": 33, "startTime": 0.15, "videoName": "missing"},
                                   {"type": 33, "startTime": 0.25, "videoName": "broken"},
                                   {"type": 32, "startTime": 0.35})")));
    // The broken video is reported before the clock has reached any event, so assets are loaded
    // ahead of the show. Its event at 0.25 then finds no clip and logs a second error of its own.
    log.ExpectError("broken.mp4 cannot be loaded");
    StepTo(0.1f);
    log.ExpectError("audioClip Null: silence");
    // The effect without a prefab leaves nothing on its layer, not even an empty wrapper.
    EXPECT_EQ(Stage().frontShowSkillLayer->ChildCount(), 0);
    StepTo(0.2f);
    log.ExpectError("videoClip Null: missing");
    StepTo(0.3f);
    log.ExpectError("videoClip Null: broken");
    StepTo(0.6f);
    // The effect and the sound are both due at 0.05, and the one listed later fires first. Skipped
    // events still count as fired.
    EXPECT_THAT(FiredTypes(), ElementsAre(31, 21, 33, 33, 32));
    EXPECT_FALSE(player.IsPlay(7));
    player.Clear();
}

TEST_F(PlaySkillShowTest, APanelWithoutAStageShowsNothing) {
    Package({{std::string(kRoot) + "Prefabs/UI/SkillShow.prefab",
              R"({"name": "SkillShow", "rect": {}})"}});
    // The player is called directly because the helper waits for a first report, and a panel
    // without its stage component never brings one.
    player.Show(
        Skill(1001), kDefender, 1, 1, false, [this](float time) { times.push_back(time); }, false,
        true);
    StepUntil([&] { return log.Contains("has no stage"); }, kStep);
    log.ExpectError("The skill show panel has no stage");
    Step(kStep, 5);
    EXPECT_TRUE(times.empty());
    EXPECT_FALSE(player.IsPlay(1001));
}

TEST_F(PlaySkillShowTest, AStageWithoutItsPartsStillRunsTheClock) {
    // Here the stage component exists but none of its nodes are set. The clock must still run to
    // 1.95 and fire all 13 events, with no figures, no tips and no video to hold it.
    Package({{std::string(kRoot) + "Prefabs/UI/SkillShow.prefab", R"({"name": "SkillShow",
        "rect": {}, "components": [{"type": "Quenmar::BattleSkill::SkillShowPanelMono"}]})"}});
    Show(Skill(1001));
    EXPECT_FALSE(player.AtkHero().GO);
    StepUntil([&] { return !player.IsPlay(1001); }, kStep);
    EXPECT_EQ(times.back(), 1.95f);
    EXPECT_EQ(FiredTypes().size(), 13u);
    EXPECT_TRUE(player.Tips().empty());
    player.Clear();
}

TEST_F(PlaySkillShowTest, FiguresOrAPanelGoneMidwayAreSkipped) {
    // The defender's prefab becomes a bare object without a skeleton graphic, so it can stand on
    // the stage but has no clip to play when it is hit.
    Package({{std::string(kRoot) + "Prefabs/Skeleton/BattleUI/130601.prefab",
              R"({"name": "Statue", "rect": {}})"}});
    Show(Skill(1001));
    EXPECT_FALSE(player.DefHero().FigureGraphic);
    StepTo(0.3f);
    // The attacker goes before its run-up is over at 0.5 and before its way home, so the remaining
    // events that move it must pass over it.
    Destroy(player.AtkHero().GO);
    StepTo(1.0f);
    EXPECT_EQ(player.Tips().size(), 2u);

    // Without its panel the show plays out on nothing, the video included.
    Destroy(player.ShowPanel()->Obj());
    StepTo(1.95f);
    EXPECT_FALSE(player.IsPlay(1001));
    EXPECT_EQ(FiredTypes().size(), 13u);
    player.Clear();
}

// Game code may call Show or Clear from any callback; the old show stops there.
TEST_F(PlaySkillShowTest, ACallbackMayReplaceOrClearTheShow) {
    Package();
    onTime = [&](float time) {
        if (time < 0.5f) return;
        onTime = nullptr;
        Show(Skill(1002));
    };
    Show(Skill(1001));
    StepUntil([&] { return player.IsPlay(1002); }, kStep);
    StepTo(0.1f);
    // Only the new show's event is listed; what the first show had fired by 0.5 is gone.
    EXPECT_THAT(FiredTypes(), ElementsAre(21));
    StepTo(0.6f);
    EXPECT_EQ(player.Tips().size(), 2u);
    EXPECT_TRUE(Child(*player.Tips()[0], "node/cureText")->ActiveSelf());

    // The first report above 0.25 is the one at 0.3. It is recorded before this callback clears
    // the show, so StepTo below finds it and returns, and no report may follow.
    onTime = [&](float time) {
        if (time > 0.25f) player.Clear();
    };
    Show(Skill(1001));
    StepTo(0.3f);
    const std::size_t reports = times.size();
    Step(kStep, 5);
    EXPECT_EQ(times.size(), reports);
    EXPECT_FALSE(player.ShowPanel());
    EXPECT_FALSE(player.AtkHero().GO);
}

TEST_F(PlaySkillShowTest, AShowAskedForWhileAnotherOpensReplacesIt) {
    Package();
    // No frame runs between the two calls, so the first show is still opening when the second
    // arrives. One panel and only the events of 1002 prove that the first never came to play.
    player.Show(Skill(1001), kDefender, kAtkSlot, kDefSlot, false, {}, false, true);
    Show(Skill(1002));
    StepTo(0.6f);
    EXPECT_EQ(Scene::FindComponents<SkillShowPanelMono>().size(), 1u);
    EXPECT_THAT(FiredTypes(), ElementsAre(21, 888, 888, 888));
    EXPECT_FALSE(player.IsPlay(1002));
    player.Clear();
}

TEST_F(PlaySkillShowTest, AnEffectMayClearTheShowAsItAppears) {
    // The prefab lies in the folder of hero 110501, the default actor of SkillJson, where the
    // effect's name is looked up.
    Package({{std::string(kRoot) + "Prefabs/Effect/SkillTemp/110501/trap.prefab",
              R"({"name": "trap", "components": [{"type": "ClearsTheShow"}]})"}});
    // Of two events at the same time the later one listed fires first, so the dialog has already
    // fired when the trap clears the show. The step's report would come after its events, hence no
    // 0.1 in the list.
    Show(Skill(SkillJson(1, R"({"type": 21, "startTime": 0.05, "effectName": "trap", "nodeType": 3},
                               {"type": 32, "startTime": 0.05})")));
    Step(kStep, 6);
    EXPECT_FALSE(player.ShowPanel());
    EXPECT_FALSE(player.IsPlay(7));
    EXPECT_THAT(times, ElementsAre(0, 0, 0)) << "the clock stopped in its first step of events";
    EXPECT_TRUE(player.ExecuteEvents().empty()) << "the cleared show keeps no event";
}

TEST_F(PlaySkillShowTest, ClearAtAnyFrameLeavesNothingBehind) {
    Package();
    // Created before the objects are counted, so that anything it adds to the scene belongs to the
    // baseline and is not taken for a leftover.
    UIManager::Instance();
    Step();
    const std::size_t objects = Scene::Objects(Inactive::Include).size();
    // Each pass clears the same show one frame later than the pass before, through opening,
    // events, video and end. Odd passes are mirrored, so the two directions share the frames
    // between them.
    for (int frame = 0;; ++frame) {
        SCOPED_TRACE(frame);
        Show(Skill(1001), frame % 2 == 1);
        // With the harness's pause between frames, for the video's decoder.
        int frames = 0;
        StepUntil([&] { return frames++ == frame; }, kStep);
        // Read before Clear, after which IsPlay is false whether or not the show had reached its
        // end.
        const bool ended = !player.IsPlay(1001);
        player.Clear();
        EXPECT_FALSE(player.IsPlay(1001));
        const std::size_t reports = times.size();
        Step(kStep);
        // A clock that had survived Clear would have reported in the extra frame, and a forgotten
        // object would raise the count, inactive ones included.
        EXPECT_EQ(times.size(), reports);
        EXPECT_EQ(Scene::Objects(Inactive::Include).size(), objects);
        // Once a show has ended by itself before the clear, later frames add nothing new. The
        // limit of 200 below stops the loop if no show ever ends.
        if (ended) break;
        ASSERT_LT(frame, 200);
    }
}

}  // namespace
}  // namespace Testing
