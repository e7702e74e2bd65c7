
/*
 * Feeds the player SDL events and checks what the engine's input reports, then checks the timing
 * of frames and the sound that reaches a device. The input tests go through the fixture, whose
 * helpers push an event and run a frame, so results can be read right after each call. The pacer
 * is tested on made-up times without any waiting, and the sound output needs no player at all.
 */
#include <SDL.h>

#include "engine/base/clock.h"
#include "engine/host/application.h"
#include "engine/media/audio/audio_source.h"
#include "engine/scene/frame.h"
#include "player/frame_pacer.h"
#include "player/support/player_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

TEST_F(PlayerTest, TheMouseArrivesInScreenPointsAndAsTouchZero) {
    PressMouse({10, 1200});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    MoveMouse({30, 40});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(30, 40));

    // SDL's own origin is the top left.
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 0}});
    // The top row of a screen 1280 high is 1280 - 1 - 0 = 1279 when counted from the bottom.
    EXPECT_EQ(Input::MousePosition(), Vector2(0, 1279));

    ReleaseMouse({30, 40});
    EXPECT_TRUE(Input::GetMouseButtonUp());
    TurnWheel({0, -2});
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -2));
}

TEST_F(PlayerTest, FingersArriveApart) {
    Finger(4, TouchPhase::Began, {100, 200});
    Finger(9, TouchPhase::Began, {600, 900});
    Finger(4, TouchPhase::Ended, {110, 200});

    // A finger that was lifted is still listed in the frame that reports it.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_TRUE(Input::Touches()[0].IsOver());
    EXPECT_THAT(Input::Touches()[1].position, IsNear(Vector2(600, 900)));
}

TEST_F(PlayerTest, RunsNoFasterThanTheTargetRateUntilTheUserQuits) {
    Application::GetSettings().targetFrameRate = 20;
    Frame::On(Frame::Stage::Draw).Add([] {
        SDL_Event quit{.type = SDL_QUIT};
        // The event is pushed while frame 4 draws and taken by the next one, so the run ends with
        // a count of 5.
        if (Time::FrameCount() == 4) SDL_PushEvent(&quit);
    });
    player.Run();
    EXPECT_EQ(Time::FrameCount(), 5u);
    // Five frames have four gaps of 50 ms, 0.2 seconds in all; the bound is a little lower to
    // allow for rounding.
    EXPECT_GT(Time::RealTime(), 0.199);
}

TEST(FramePacerTest, KeepsItsBeatButDoesNotRushAfterAStall) {
    const Host::FramePacer::Clock::time_point start;
    Host::FramePacer pacer(start);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    // 50 frames a second make a beat of 20 ms. A frame that comes 7 ms late still aims at 40 and
    // not at 47, so small delays do not add up.
    EXPECT_EQ(pacer.NextFrame(start + 27ms, 50), start + 40ms);
    // After a long stall the next frame is due at once and the beat starts again from there, which
    // makes 520 the one after.
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 50), start + 520ms);
}

using SoundOutputTest = EngineTest;

// SDL's "disk" driver is a sound device that writes what it plays into a file.
TEST_F(SoundOutputTest, TheDevicePlaysWhatTheMixerGives) {
    // SDL reads these when the sound device is opened, so they must be set before the output is
    // made.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (data / "sound.raw").c_str(), 1);
    const Host::SoundOutput output;
    Spawn<AudioSource>()->PlayOneShot(
        std::make_shared<AudioClip>(std::vector<AudioClip::Sample>(100, {16384, -8192})));

    // The 16-bit samples divided by 32768: 16384 gives 0.5 and -8192 gives -0.25. The file is
    // searched for the bytes of one such stereo pair.
    const Vector2 sample{0.5f, -0.25f};
    const std::string_view played(reinterpret_cast<const char*>(&sample), sizeof sample);
    StepUntil([&] { return data.Read("sound.raw").find(played) != std::string::npos; }, 0);
}

}  // namespace
}  // namespace Testing
