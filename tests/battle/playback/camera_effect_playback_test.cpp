/*
 * Plays the kinds of CameraEffectEvent: 1 shows the mask for a time, 2 shakes the camera, 3
 * reports a focus and 4 reports the end of one. The reports arrive through callbacks, which the
 * fixture records with their progress from 0 to 1, while a shake is read off the camera's view
 * matrix. A pause holds the effect, and a resume goes on with the time that was left. The last
 * test covers AudioEvent, which holds a sound by setting its source's pitch to 0.
 */
#include "battle/data/audio_event.h"
#include "battle/data/camera_effect_event.h"
#include "engine/media/audio/audio_clip.h"
#include "engine/media/audio/audio_source.h"
#include "engine/scene/camera.h"
#include "stage_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Quenmar::BattleSkill::AudioEvent;
using Quenmar::BattleSkill::CameraEffectEvent;
using Mode = Quenmar::BattleSkill::BattleCameraFocusMode;

// One report of a focus: the slot aimed at, the progress from 0 to 1 and the offset.
struct Call {
    Mode mode;
    float p;
    Vector2 offset;

    bool operator==(const Call& other) const {
        // Progress comes from frame times and is compared loosely, but the offset has to match
        // exactly.
        return mode == other.mode && std::abs(p - other.p) < 1e-4f && offset == other.offset;
    }
    friend std::ostream& operator<<(std::ostream& out, const Call& call) {
        return out << static_cast<int>(call.mode) << " at " << call.p << " + (" << call.offset.x
                   << ", " << call.offset.y << ")";
    }
};

// What a show tells its camera effects.
struct Show {
    bool reversed = false;
    bool isUseSelfCamp = false;
    int atkPos = 5;
    int defPos = 2;
};

// Gathers the reports in focus and resumes. Tests compare whole lists, so they clear what an
// earlier play has left or skip past it.
class CameraPlayback : public StageTest {
protected:
    // Hold on to the returned event to pause it or to let a focus run on, since a focus whose
    // event is dropped reports nothing more.
    std::shared_ptr<CameraEffectEvent> Play(std::string_view fields, Show show = {}) {
        auto event = Read<CameraEffectEvent>(fmt::format(R"({{"type": 22, {}}})", fields));
        Play(*event, show);
        return event;
    }

    void Play(CameraEffectEvent& event, Show show = {}) {
        StartExactly();
        event.Execute(show.reversed, show.isUseSelfCamp, show.atkPos, show.defPos,
                      withMask ? mask : nullptr, camera,
                      {this,
                       [this](Mode mode, float p, Vector2 offset) {
                           focus.push_back({mode, p, offset});
                       }},
                      {this, [this](float p) {
                           resumes.push_back(p);
                           // Runs after the value is recorded, so a test can destroy the stage
                           // from here and still find the report.
                           if (onResume) onResume(p);
                       }});
    }

    // Degrees about x and y, read off where the view puts the point straight ahead of the camera.
    Vector2 Turn() const {
        // A w of 0 makes this a direction, so the camera's position does not matter.
        const Vector3 ahead = camera->ViewMatrix() * Vector4(kForward, 0);
        // The view looks down -z: a camera that is not turned gives (0, 0, -1), and both angles
        // come out as 0.
        return {glm::degrees(std::asin(ahead.y)), glm::degrees(std::atan2(-ahead.x, -ahead.z))};
    }

    Ref<Camera> camera = Find("Eye")->GetComponent<Camera>();
    bool withMask = true;
    std::vector<Call> focus;
    std::vector<float> resumes;
    std::function<void(float)> onResume;
};

TEST_F(CameraPlayback, AMaskShowsForItsTimeAndAPauseHoldsItUp) {
    const auto event = Play(R"("eType": 1, "duration": 1)");
    EXPECT_TRUE(mask->ActiveSelf());
    // This uses .4 of the 1 s and leaves .6, so after the pause the mask is still up at .5 and
    // gone at .61.
    Step(.4);
    event->Pause();
    Step(2);
    EXPECT_TRUE(mask->ActiveSelf());

    // What was left of it.
    StartExactly();
    event->Resume();
    Step(.5);
    EXPECT_TRUE(mask->ActiveSelf());
    Step(.11);
    EXPECT_FALSE(mask->ActiveSelf());

    // No time shows it and hides it at once; less than none does nothing.
    Play(R"("eType": 1, "duration": 0)");
    EXPECT_FALSE(mask->ActiveSelf());
    mask->SetActive(true);
    // The mask was switched on by hand and stays on, so a negative duration does not hide it
    // either.
    Play(R"("eType": 1, "duration": -1)");
    Step(1.1);
    EXPECT_TRUE(mask->ActiveSelf());
}

TEST_F(CameraPlayback, AFocusAimsAtTheSlotOfItsMark) {
    const struct {
        int focusType;
        Show show;
        // The slot wanted. Type 1 follows defPos and type 3 atkPos: 2 gives a front slot, 8 or 9 a
        // back one, and 0 or 11 gives None. A reversed show swaps left and right.
        Mode mode;
    } cases[] = {
        {1, {}, Mode::RightFront},
        {1, {.reversed = true}, Mode::LeftFront},
        {1, {.defPos = 9}, Mode::RightBack},
        {1, {.defPos = 0}, Mode::None},
        {1, {.defPos = 11}, Mode::None},
        {1, {.isUseSelfCamp = true}, Mode::Right},
        {2, {}, Mode::Right},
        {2, {.reversed = true}, Mode::Left},
        {3, {.atkPos = 2}, Mode::LeftFront},
        {3, {.reversed = true, .atkPos = 2}, Mode::RightFront},
        {3, {.atkPos = 8}, Mode::LeftBack},
        {4, {}, Mode::Left},
        {4, {.reversed = true}, Mode::Right},
        {5, {}, Mode::Centre},
        {7, {}, Mode::None},
    };
    for (const auto& [focusType, show, mode] : cases) {
        SCOPED_TRACE(fmt::format("focus {} reversed {} atk {} def {}", focusType, show.reversed,
                                 show.atkPos, show.defPos));
        focus.clear();
        Play(fmt::format(R"("eType": 3, "duration": 0, "focus_type": {}, "focus_offsetX": 30,
            "focus_offsetY": 10)",
                         focusType),
             show);
        // A reversed show turns the x offset round, 30 to -30, and leaves y alone.
        const Vector2 offset(show.reversed ? -30 : 30, 10);
        // With a duration of 0 there is a single report, already at 1.
        EXPECT_THAT(focus, testing::ElementsAre(Call{mode, 1, offset}));
    }

    // A focus that is off goes back to no offset.
    focus.clear();
    Play(R"("eType": 3, "focus_type": 0, "focus_offsetX": 30)");
    EXPECT_THAT(focus, testing::ElementsAre(Call{Mode::None, 1, {}}));
}

TEST_F(CameraPlayback, AResumedFocusStartsOverOnTheTimeThatWasLeft) {
    const auto event = Play(R"("eType": 3, "duration": 1, "focus_type": 5, "focus_offsetY": 10)");
    Step(.25);
    // Now .25 + .15 = .4 s are gone and .6 are left. After the resume progress starts again at 0,
    // and .3 of .6 s gives .5.
    Step(.15);
    event->Pause();
    Step(1);
    // Copied after a second of pause, so its three entries also show that nothing was reported
    // meanwhile.
    const std::vector<Call> paused = focus;
    StartExactly();
    event->Resume();
    Step(.3);
    Step(.3);
    const Vector2 offset(0, 10);
    EXPECT_THAT(paused, testing::ElementsAre(Call{Mode::Centre, 0, offset},
                                             Call{Mode::Centre, .25f, offset},
                                             Call{Mode::Centre, .4f, offset}));
    // Skips the three reports from before the pause. A focus that takes time reports its final 1
    // twice, as does the end of a focus below.
    EXPECT_THAT(std::vector(focus.begin() + 3, focus.end()),
                testing::ElementsAre(Call{Mode::Centre, 0, offset}, Call{Mode::Centre, .5f, offset},
                                     Call{Mode::Centre, 1, offset}, Call{Mode::Centre, 1, offset}));

    // The end of a focus runs over time too, but not without the mask's layer to run on.
    const auto back = Play(R"("eType": 4, "duration": 0.5)");
    Step(.25);
    Step(.25);
    EXPECT_THAT(resumes, testing::ElementsAre(0, .5f, 1, 1));
    withMask = false;
    resumes.clear();
    Play(*back);
    EXPECT_THAT(resumes, testing::ElementsAre(1));
}

TEST_F(CameraPlayback, AShakeTurnsTheViewAndAPauseHoldsIt) {
    const auto swing = [](bool ignoreReversed) {
        return fmt::format(R"("eType": 2, "shake_mode": 1, "shake_volumeXY_x": 1000,
            "shake_volumeXY_y": 2000, "ignoreReversed": {})",
                           ignoreReversed);
    };
    const struct {
        bool ignoreReversed;
        bool reversed;
        // Degrees about x and y after one step of .01 s, for the volumes of 2000 and 1000. Both
        // flags are needed to turn the second one round; either alone changes nothing.
        Vector2 turn;
    } cases[] = {
        {false, false, {2, 1}},
        {true, false, {2, 1}},
        {false, true, {2, 1}},
        {true, true, {2, -1}},
    };
    for (const auto& [ignoreReversed, reversed, turn] : cases) {
        SCOPED_TRACE(fmt::format("ignoreReversed {} reversed {}", ignoreReversed, reversed));
        Play(swing(ignoreReversed), {.reversed = reversed});
        Step(.01);
        EXPECT_THAT(Turn(), IsNear(turn, 1e-4f));
        Step(.01, 100);
        EXPECT_THAT(Turn(), IsNear(Vector2(), 1e-6f)) << "it ends by itself";
    }

    const auto event = Play(swing(false));
    Step(.01);
    event->Pause();
    Step(.01, 5);
    EXPECT_THAT(Turn(), IsNear(Vector2(2, 1), 1e-4f));
    // The shake goes on from the angle it was held at, so the next step brings it to twice that
    // angle instead of starting over.
    event->Resume();
    Step(.01);
    EXPECT_THAT(Turn(), IsNear(Vector2(4, 2), 1e-4f));

    // A rotation is mirrored the same way.
    constexpr char kCircle[] = R"("eType": 2, "shake_mode": 3, "shake_volumeRotate": 1000,
        "ignoreReversed": true)";
    Step(.01, 100);
    Play(kCircle);
    Step(.01);
    const Vector2 normal = Turn();
    Step(.01, 100);
    Play(kCircle, {.reversed = true});
    Step(.01);
    // If the view did not turn about y, the mirrored value would equal the normal one and the next
    // check would prove nothing.
    EXPECT_GT(std::abs(normal.y), .1f);
    EXPECT_THAT(Turn(), IsNear(Vector2(normal.x, -normal.y), 1e-4f));
}

TEST_F(CameraPlayback, AnEventThatNeverPlayedOrHasLostItsStageIsHarmless) {
    for (const int type : {1, 2, 3, 4, 9}) {
        CameraEffectEvent event;
        event.eType = type;
        event.Pause();
        event.Resume();
        Step(1.1);
        AudioEvent().Pause();
        AudioEvent().Resume();
    }
    EXPECT_TRUE(focus.empty());
    EXPECT_TRUE(resumes.empty());
    EXPECT_FALSE(mask->ActiveSelf());

    // An event dropped while it plays calls nobody; a stage destroyed from a callback ends it.
    auto event = Play(R"("eType": 3, "duration": 1, "focus_type": 5)");
    event.reset();
    Step(1.1);
    // The one report is the 0 made within Execute.
    EXPECT_EQ(focus.size(), 1u);
    onResume = [&](float p) {
        // mask reads as empty once it has been destroyed, so the later report of 1 destroys
        // nothing.
        if (p > 0 && mask) Destroy(&mask->GetTransform().Parent()->Owner());
    };
    const auto resume = Play(R"("eType": 4, "duration": 1)");
    Step(.1);
    Step(1);
    EXPECT_THAT(resumes, testing::ElementsAre(0, .1f));

    // With nothing left to run on, what is left of it ends at once.
    resume->Pause();
    resume->Resume();
    EXPECT_THAT(resumes, testing::ElementsAre(0, .1f, 1));
}

TEST_F(CameraPlayback, APausedSoundStandsStill) {
    const Ref<AudioSource> source = camera->Owner().AddComponent<AudioSource>();
    // A tenth of a second of sound, which would be over within the .5 s step if the pause did not
    // hold it.
    source->PlayOneShot(std::make_shared<AudioClip>(
        std::vector<AudioClip::Sample>(AudioClip::kSampleRate / 10, {100, 100})));
    AudioEvent sound;
    sound.Execute(source);
    sound.Pause();
    EXPECT_EQ(source->pitch, 0);
    Step(.5);
    EXPECT_TRUE(source->IsPlaying());
    sound.Resume();
    EXPECT_EQ(source->pitch, 1);
    Step(.2);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Testing
