/*
 * Checks a director that plays sequences of tracks and clips, and the virtual cameras it can
 * drive. Tape clips write every callback into one list, and the tests compare that list with the
 * calls they expect, in order. In manual mode only Evaluate moves the director's time; one test
 * lets game time do it. The last test joins a director, a shot, and a camera with its brain.
 */
#include "engine/media/sequencer/virtual_camera.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

// Global because the behaviours that write to it are created through the director, out of a test's
// reach. The fixture's constructor empties it, so notes do not carry over from one test to the
// next.
std::vector<std::string> heard;

// Writes down what it hears, and does what its test asks of it at the start of its clip.
struct Tape : ClipAsset {
    std::string label;
    static inline std::function<void(const ClipFrame&)> onStart;

    // Lets the label be set from the asset's JSON.
    static void Describe(Fields<Tape>& fields) { fields.Add("label", &Tape::label); }

    // The behaviour gets its own copy of the label, because a local struct cannot reach the
    // members of the Tape that creates it.
    std::unique_ptr<ClipBehaviour> CreateBehaviour(const Director& /*director*/) const override {
        struct Behaviour : ClipBehaviour {
            std::string label;
            void Note(std::string_view what, const ClipFrame& frame) {
                // A line holds the label, the event, the time step and the bound object, as in "a
                // start 0.25 Show (SceneObject)". A dash stands for a track without a binding.
                heard.push_back(fmt::format("{} {} {} {}", label, what, frame.delta,
                                            frame.bound ? frame.bound->ToString() : "-"));
            }
            void OnClipStarted(const ClipFrame& frame) override {
                Note("start", frame);
                // The hook is emptied before it is called, so it acts on one clip only, even if
                // the call stops or destroys the director. The start is noted first and stays on
                // record either way.
                if (onStart) std::exchange(onStart, nullptr)(frame);
            }
            void OnClipFrame(const ClipFrame& frame) override { Note("frame", frame); }
            void OnClipStopped(const ClipFrame& frame) override { Note("stop", frame); }
        };
        auto behaviour = std::make_unique<Behaviour>();
        behaviour->label = label;
        return behaviour;
    }
};

class TapeTrack : public TrackOf<Tape> {};

class SequencerTest : public EngineTest {
protected:
    // Both types have to be registered before a sequence that names them is loaded. On Main, a
    // runs from 0 to 0.5 and b sits at 1 without length; on Loose, c runs from 0.25 to 0.75. The
    // sequence therefore ends at 1.
    SequencerTest() {
        heard.clear();
        Tape::onStart = nullptr;
        TypeRegistry<Track>::Add<TapeTrack>("TapeTrack");
        TypeRegistry<ClipAsset>::Add<Tape>("Tape");
        package.Write("Two.sequence", R"({"tracks": [
            {"type": "TapeTrack", "name": "Main", "clips": [
              {"start": 0, "duration": 0.5, "asset": {"type": "Tape", "label": "a"}},
              {"start": 1, "duration": 0, "asset": {"type": "Tape", "label": "b"}}]},
            {"type": "TapeTrack", "name": "Loose", "clips": [
              {"start": 0.25, "duration": 0.5, "asset": {"type": "Tape", "label": "c"}}]}]})");
    }

    // Only Main is bound, to the director's own object, so lines about c end in a dash. The
    // handler notes the time as the stop is reported; it is expected to read 0, which means that
    // the director has rewound by then.
    Ref<Director> Load(std::string_view fields = R"("timeUpdateMode": "Manual")") {
        director = Build(fmt::format(R"({{"name": "Show", "components": [{{"type": "Director",
            "sequence": "Two.sequence", "bindings": [{{"track": "Main", "target": "."}}], {}}}]}})",
                                     fields))
                       ->GetComponent<Director>();
        director->stopped.Add([](Director& stopped) {
            heard.push_back(fmt::format("stopped at {}", stopped.Time()));
        });
        return director;
    }

    // Empties the list as it reads it, so each comparison covers only what happened since the last
    // one. Called alone, it throws the notes away.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Ref<Director> director;
};

TEST_F(SequencerTest, EvaluatedByHandItTellsEachClipWhenItStartsPlaysAndStops) {
    Load();
    Step(1, 3);
    EXPECT_EQ(director->GetState(), Director::State::Playing);
    EXPECT_THAT(Heard(), ElementsAre());

    // This lands exactly on the start of c, which already counts as inside the clip.
    director->Evaluate(.25f);
    EXPECT_THAT(Heard(),
                ElementsAre("a start 0.25 Show (SceneObject)", "a frame 0.25 Show (SceneObject)",
                            "c start 0.25 -", "c frame 0.25 -"));
    // Time reaches 0.5, the end of a, which gets one last frame before its stop. The negative step
    // that follows counts as 0 and gives c an empty frame.
    director->Evaluate(.25f);
    director->Evaluate(-1);  // runs forward only
    EXPECT_THAT(Heard(),
                ElementsAre("a frame 0.25 Show (SceneObject)", "a stop 0.25 Show (SceneObject)",
                            "c frame 0.25 -", "c frame 0 -"));
    // The last step passes the end of one clip and the whole of another, which has no length.
    director->Evaluate(.75f);
    // Calls come track by track and not by time: b, at 1, is reported before the end of c at 0.75.
    EXPECT_THAT(Heard(),
                ElementsAre("b start 0.75 Show (SceneObject)", "b frame 0.75 Show (SceneObject)",
                            "b stop 0.75 Show (SceneObject)", "c frame 0.75 -", "c stop 0.75 -",
                            "stopped at 0"));
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    director->Evaluate(1);
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(SequencerTest, PausingOrStoppingEndsTheClipsThatPlay) {
    Load();
    director->Evaluate(.3f);
    Heard();
    // Pausing stops both clips with a step of 0, and evaluating while paused does nothing. The
    // time stays at 0.3, which is why 0.1 more gives 0.4 below.
    director->Pause();
    director->Evaluate(.1f);
    EXPECT_THAT(Heard(), ElementsAre("a stop 0 Show (SceneObject)", "c stop 0 -"));

    director->Play();
    director->Evaluate(.1f);
    EXPECT_NEAR(director->Time(), .4, 1e-6);
    EXPECT_THAT(Heard(),
                ElementsAre("a start 0.1 Show (SceneObject)", "a frame 0.1 Show (SceneObject)",
                            "c start 0.1 -", "c frame 0.1 -"));
    director->Stop();
    // The second call must be silent: the list has just one "stopped".
    director->Stop();
    EXPECT_THAT(Heard(), ElementsAre("a stop 0 Show (SceneObject)", "c stop 0 -", "stopped at 0"));

    // Played again, it starts over.
    director->Play();
    // From 0 this reaches only a, as c begins at 0.25. Had the time not gone back, c would be
    // heard as well.
    director->Evaluate(.1f);
    EXPECT_THAT(Heard(),
                ElementsAre("a start 0.1 Show (SceneObject)", "a frame 0.1 Show (SceneObject)"));
}

TEST_F(SequencerTest, OnGameTimeItPlaysByItselfWhileEnabled) {
    Load(R"("playOnAwake": true)");
    Step(.5);
    EXPECT_DOUBLE_EQ(director->Time(), .5);
    director->SetEnabled(false);
    Step(.5);
    EXPECT_DOUBLE_EQ(director->Time(), .5);
    director->SetEnabled(true);
    // Drops everything noted so far, including the start of c, so below c appears with a frame and
    // a stop only. The step from 0.5 to 1 then reaches b and the end of the sequence.
    Heard();
    Step(.5);
    EXPECT_THAT(Heard(),
                ElementsAre("b start 0.5 Show (SceneObject)", "b frame 0.5 Show (SceneObject)",
                            "b stop 0.5 Show (SceneObject)", "c frame 0.5 -", "c stop 0.5 -",
                            "stopped at 0"));
}

TEST_F(SequencerTest, AClipMayStopOrDestroyTheDirectorThatPlaysIt) {
    Load(R"("timeUpdateMode": "Manual", "playOnAwake": false)");
    director->Play();
    // Stops the director from inside the start of a. Evaluate must then break off: a gets no
    // frame, and c, which also lies within the first 0.3 seconds, never starts.
    Tape::onStart = [](const ClipFrame& frame) { frame.director.Stop(); };
    director->Evaluate(.3f);
    EXPECT_THAT(Heard(), ElementsAre("a start 0.3 Show (SceneObject)",
                                     "a stop 0 Show (SceneObject)", "stopped at 0"));

    director->Play();
    // Now the director is destroyed while its own Evaluate is running. The clip still gets its
    // stop, but the director no longer reports that it stopped.
    Tape::onStart = [](const ClipFrame& frame) { DestroyImmediate(frame.director.Owner()); };
    director->Evaluate(.3f);
    EXPECT_FALSE(director);
    // Its object is still there while it goes away.
    EXPECT_THAT(Heard(),
                ElementsAre("a start 0.3 Show (SceneObject)", "a stop 0 Show (SceneObject)"));
    // One more step, to bring out anything that would still run for the destroyed director.
    Step();
}

TEST_F(SequencerTest, ASequenceWithAMistakeDoesNotLoad) {
    // Writes the file at once but leaves the building to the returned lambda, because the matcher
    // has to make the call itself to catch what it throws.
    const auto load = [this](std::string_view tracks) {
        package.Write("Bad.sequence", fmt::format(R"({{"tracks": [{}]}})", tracks));
        return [] {
            Build(R"({"name": "Show", "components": [{"type": "Director",
                "sequence": "Bad.sequence"}]})");
        };
    };
    EXPECT_THAT(load(R"({"type": "TapeTrack", "name": "A"}, {"type": "TapeTrack", "name": "A"})"),
                ThrowsWith("Bad.sequence: tracks[1].name: another track has this name"));
    EXPECT_THAT(load(R"({"type": "TapeTrack"})"),
                ThrowsWith("Bad.sequence: tracks[0]: a track needs a name"));
    EXPECT_THAT(
        load(R"({"type": "VirtualCameraTrack", "name": "A", "clips": [
                            {"duration": 1, "asset": {"type": "Tape"}}]})"),
        ThrowsWith("tracks[0].clips[0].asset: this track does not take clips of this type"));
    // Only a negative length is refused; clip b of Two.sequence lasts 0 and loads.
    EXPECT_THAT(load(R"({"type": "TapeTrack", "name": "A", "clips": [{"duration": -1,
                            "asset": {"type": "Tape"}}]})"),
                ThrowsWith("tracks[0].clips[0].duration: a clip cannot last less than 0"));
    EXPECT_THAT(load(R"({"type": "TapeTrack", "name": "A", "clips": [{"duration": 1}]})"),
                ThrowsWith("tracks[0].clips[0]: a clip needs an asset"));
}

// The shots name their virtual cameras through the director, so each copy of a template shows its
// own.
TEST_F(SequencerTest, AVirtualCameraTrackMovesTheCameraOfItsBrain) {
    const Ref<SceneObject> eye = Build(R"({"name": "Eye", "tag": "MainCamera", "components": [
        {"type": "Camera"}, {"type": "CameraBrain", "blendTime": 1}]})");
    const char* const skill = R"({"name": "Skill", "children": [
        {"name": "Close", "transform": {"position": [4, 0, 0], "rotation": [0, 90, 0]},
         "components": [{"type": "VirtualCamera"}]},
        {"name": "Timeline", "components": [{"type": "Director", "timeUpdateMode": "Manual",
          "references": {"Close": "../Close"},
          "sequence": {"tracks": [{"type": "VirtualCameraTrack", "name": "Camera", "clips": [
            {"start": 0, "duration": 2, "asset": {"type": "VirtualCameraShot",
                                                  "virtualCamera": "Close"}}]}]}}]}]})";
    const Ref<SceneObject> first = Build(skill);
    const Ref<SceneObject> second = Build(skill);
    // Puts the second copy's Close at (4, 8, 0) while the first copy's stays at (4, 0, 0), so the
    // height tells which of the two a shot has found.
    second->GetTransform().SetPosition({0, 8, 0});
    const Ref<Director> shown = second->GetTransform().Find("Timeline")->GetComponent<Director>();
    shown->SetBinding(*shown->sequence->FindTrack("Camera"), eye->GetComponent<CameraBrain>());

    Step(.5);
    // Starts the shot, which makes its camera the active one. Evaluate moves the sequence alone;
    // the blend of the brain needs the steps that follow.
    shown->Evaluate(.5f);
    EXPECT_EQ(eye->GetComponent<CameraBrain>()->ActiveCamera().Get(),
              second->GetTransform().Find("Close")->GetComponent<VirtualCamera>().Get());
    Step(.5);
    // Half of the one-second blend has passed, so the eye is midway between the origin and (4, 8,
    // 0).
    EXPECT_THAT(eye->GetTransform().Position(), IsNear(Vector3(2, 4, 0)));
    Step(.5, 2);
    EXPECT_THAT(eye->GetTransform().Position(), IsNear(Vector3(4, 8, 0)));
    EXPECT_THAT(eye->GetTransform().EulerAngles(), IsNear(Vector3(0, 90, 0)));

    // Once the shot is over the camera stays where it was taken.
    shown->Evaluate(2);
    EXPECT_FALSE(eye->GetComponent<CameraBrain>()->ActiveCamera());
    // Moves the virtual camera away; an eye that still followed it would leave (4, 8, 0).
    second->GetTransform().SetPosition({});
    Step();
    EXPECT_THAT(eye->GetTransform().Position(), IsNear(Vector3(4, 8, 0)));
    EXPECT_TRUE(first);
}

}  // namespace
}  // namespace Testing
