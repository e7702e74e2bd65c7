#include "battle/panel/skill_show_panel.h"
#include "battle/panel/skill_show_panel_mono.h"
#include "battle/show/play_skill_show.h"
#include "end_to_end/sample_fixture.h"
#include "engine/media/audio/audio_source.h"
#include "engine/media/skeleton/skeleton_renderer.h"
#include "engine/scene/scene.h"
#include "game/look.h"
#include "tween/shake.h"

namespace Testing {
namespace {

using namespace Engine;
using Quenmar::BattleSkill::PlaySkillShow;

// The torsos of the two figures, as their skeletons colour them.
constexpr Color kKnight = Sample::Look::Rgb(0x4F7CAC);
constexpr Color kBrute = Sample::Look::Rgb(0x6E9F5A);
constexpr Color kBruteHit = Sample::Look::Rgb(0xFF6060);
constexpr Color kDamage = Sample::Look::Rgb(0xF58F86);
constexpr Color kSpark = Color::White();  // of the show's slash

// Halves of the 720 by 1280 screen, on which the knight stands left and the brute right.
const Rect kLeft{0, 0, 360, 1280};
const Rect kRight{360, 0, 360, 1280};
constexpr int kTorso = 1000;  // pixels of a figure's torso, at the least

class BattlePageTest : public SampleTest {
protected:
    BattlePageTest() {
        StartGame();
        OpenPage("Battle");
    }

    static const PlaySkillShow& Show() { return PlaySkillShow::Instance(); }

    // Starts the skill file, and runs to the show time of its first events.
    void PlayFile() {
        ClickOn("Skill file");
        StepUntil([] { return !Show().ExecuteEvents().empty(); });
        _showTime = 0;
    }

    // Runs the show on to `seconds`, and paints it.
    Picture ShowAt(double seconds) {
        const int frames = static_cast<int>(std::lround((seconds - _showTime) / kFrame));
        if (frames > 1) Step(kFrame, frames - 1);
        _showTime = seconds;
        return TakePicture();
    }

    static Ref<Camera> BattleCamera() { return Show().ShowPanel()->Mono()->battleCamera; }

    // Where the slash is mounted, on the screen.
    static Rect AroundTheBrutesChest() {
        constexpr float kSide = 200;
        const Ref<Transform> chest = Show().DefHero().GO->GetTransform().Find("ef_2");
        const Vector3 at = BattleCamera()->WorldToScreenPoint(chest->Position());
        return {at.x - kSide / 2, at.y - kSide / 2, kSide, kSide};
    }

    // A quiet pixel of the sky, over the figures.
    static int SkyBrightness(const Picture& picture) {
        const Color32 sky = picture.At(360, 900);
        return sky.r + sky.g + sky.b;
    }

    static bool IsIdle() { return Shows("One slash, staged two ways"); }

private:
    double _showTime = 0;
};

TEST_F(BattlePageTest, TheSkillFilePlaysItsShowAndClearsTheStage) {
    const int idleSky = SkyBrightness(TakePicture());
    PlayFile();
    const Picture start = ShowAt(0);
    EXPECT_GT(start.Count(kKnight, kLeft), kTorso);
    EXPECT_GT(start.Count(kBrute, kRight), kTorso);
    EXPECT_NE(SkyBrightness(start), idleSky) << "the panel's map replaces the page's backdrop";

    // The blade lands: the mask is down, the camera shakes, the slash glows on the brute, and the
    // stage has zoomed toward it.
    const Picture blow = ShowAt(0.5);
    EXPECT_LT(SkyBrightness(blow) * 2, SkyBrightness(start));
    EXPECT_GT(blow.Count(kSpark, AroundTheBrutesChest()), 200);
    EXPECT_TRUE(BattleCamera()->Owner().GetComponent<Quenmar::Shake>()->IsPlay());
    EXPECT_TRUE(BattleCamera()->Owner().GetComponent<AudioSource>()->IsPlaying());
    EXPECT_GT(Show().ShowPanel()->Mono()->HeroesRectTransform->LocalScale().x, 1.1f);

    const Picture tips = ShowAt(0.9);
    ASSERT_EQ(Show().Tips().size(), 2u) << "one of the hit, one of the moment";
    EXPECT_GT(tips.Count(kDamage, kRight), 100);
    EXPECT_EQ(tips.Count(kDamage, kLeft), 0);

    const Picture back = ShowAt(1.8);
    EXPECT_GT(back.Count(kKnight, kLeft), kTorso) << "the knight has come back";
    EXPECT_EQ(SkyBrightness(back), SkyBrightness(start)) << "the mask is up, the focus undone";

    const Picture end = ShowAt(2.2);
    EXPECT_FALSE(Show().ShowPanel());
    EXPECT_FALSE(Scene::Find("SkillShow"));
    EXPECT_EQ(end.Count(kKnight) + end.Count(kBrute), 0);
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(SkyBrightness(end), idleSky);
}

// The panel comes from the asset bundles, some frames after the press; until then the page stays.
TEST_F(BattlePageTest, EveryFrameFromThePressShowsThePageOrTheStage) {
    const int idleSky = SkyBrightness(TakePicture());
    ClickOn("Skill file");
    int frame = 0;
    bool staged = false;
    StepUntil([&] {
        const Picture picture = PaintLastFrame();
        const bool isStage =
            picture.Count(kKnight, kLeft) > kTorso && picture.Count(kBrute, kRight) > kTorso;
        const bool isPage = !staged && SkyBrightness(picture) == idleSky;
        EXPECT_TRUE(isStage || isPage) << "frame " << frame << " after the press";
        staged = staged || isStage;
        ++frame;
        return !Show().ExecuteEvents().empty();  // the stage has stood through the ready wait
    });
    EXPECT_TRUE(staged);
}

TEST_F(BattlePageTest, TheTrackSequenceDashesStrikesAndClearsTheStage) {
    ClickOn("Track sequence");
    const Ref<SkeletonRenderer> brute = Scene::Find("Arena")
                                            ->GetTransform()
                                            .Find("Foe/Brute")
                                            ->Owner()
                                            .GetComponent<SkeletonRenderer>();
    const Picture start = TakePicture();
    EXPECT_GT(start.Count(kKnight, kLeft), kTorso);
    EXPECT_GT(start.Count(kBrute, kRight), kTorso);

    // The close shot, as the blow lands: both figures fill the middle of the screen.
    StepUntil([&] { return brute->CurrentAnimation(0)->name == "hit"; });
    const Picture hit = TakePicture();
    EXPECT_GT(hit.Count(kBruteHit), kTorso);
    EXPECT_GT(hit.BoundsOf(kKnight).height, start.BoundsOf(kKnight).height * 1.3f);

    StepUntil([] { return !Scene::Find("Arena"); });
    const Picture end = TakePicture();
    EXPECT_EQ(end.Count(kKnight) + end.Count(kBrute), 0);
    EXPECT_TRUE(IsIdle());
}

TEST_F(BattlePageTest, ChoosingTheOtherSkillOrLeavingStopsWhatPlays) {
    PlayFile();
    ShowAt(0.5);
    ClickOn("Track sequence");
    EXPECT_FALSE(Show().ShowPanel());
    EXPECT_TRUE(Show().Tips().empty());
    EXPECT_TRUE(Scene::Find("Arena"));

    Step(kFrame, 20);
    PlayFile();
    EXPECT_FALSE(Scene::Find("Arena"));
    GoBack();
    EXPECT_FALSE(Show().ShowPanel());
    EXPECT_FALSE(Scene::Find("SkillShow"));

    OpenPage("Battle");
    ClickOn("Track sequence");
    GoBack();
    EXPECT_FALSE(Scene::Find("Arena"));
}

}  // namespace
}  // namespace Testing
