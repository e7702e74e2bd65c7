/*
 * Plays small clips through a VideoPlayer whose decoding runs apart from the frames, and checks
 * colours, events, sound and errors. The fixture counts ends and keeps the last error through
 * listeners on the player. Tests move the playback time with Step, then use the Await helpers,
 * which step by zero seconds until the decoder has caught up. This keeps the results independent
 * of how fast decoding is.
 */
#include <future>

#include "engine/base/clock.h"
#include "engine/media/video/video_player.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using namespace Engine;

class VideoThreadTest : public EngineTest {
protected:
    // The player is a member initialiser, so it exists before this body hangs the listeners on it.
    VideoThreadTest() {
        player->clip = ClipOf(MediaFile("colors.mp4"));
        player->loopPointReached.Add([this] { ++ends; });
        player->errorReceived.Add([this](const std::string& message) { error = message; });
    }

    static std::shared_ptr<VideoClip> ClipOf(const std::string& file) {
        return std::make_shared<VideoClip>(ToBytes(file));
    }

    // These wait for the decoder with the clock standing still.
    void Start() {
        player->Play();
        StepUntil([&] { return player->IsPrepared(); }, 0);
    }
    void AwaitColor(std::string_view color) {
        StepUntil([&] { return TopColor() == color; }, 0);
    }
    void AwaitEnds(int count) {
        StepUntil([&] { return ends == count; }, 0);
    }

    // Waits for an end as well as an error, so that a clip wrongly taken as finished fails the
    // check on ends. Exchanging the error for an empty one makes the next call in a loop wait for
    // its own message.
    void ExpectFailure() {
        player->Play();
        StepUntil([&] { return !error.empty() || ends > 0; });
        EXPECT_EQ(ends, 0);
        EXPECT_FALSE(player->IsPlaying());
        log.ExpectError(std::exchange(error, {}));
    }

    std::string_view TopColor() const {
        const Texture& texture = *player->GetTexture();
        const Color32 pixel = texture.GetPixel(texture.Width() - 1, texture.Height() - 1);
        // With one channel above 245, the other two may add up to 24 at most, so mixed or pale
        // colours count as "other".
        if (pixel.r + pixel.g + pixel.b > 270) return "other";
        return pixel.r > 245 ? "red" : pixel.g > 245 ? "green" : pixel.b > 245 ? "blue" : "other";
    }

    Ref<VideoPlayer> player = Spawn<VideoPlayer>();
    int ends = 0;
    std::string error;
};

TEST_F(VideoThreadTest, PlaysOnceOnRealTimeAndThenAgain) {
    // Game time stands still for the whole test, yet the video has to advance.
    Time::SetScale(0);
    int prepared = 0;
    player->prepareCompleted.Add([&] { ++prepared; });
    Start();
    EXPECT_EQ(player->GetTexture()->Size(), Vector2(90, 160));
    EXPECT_EQ(TopColor(), "red");

    // The clip lasts 1.5 s: 1.45 s is just short of its end, and the next 0.1 s passes it.
    Step(1.45);
    AwaitColor("blue");
    EXPECT_EQ(ends, 0);
    Step(0.1);
    AwaitEnds(1);
    EXPECT_FALSE(player->IsPlaying());
    Step(1, 5);
    EXPECT_EQ(TopColor(), "blue");

    player->Play();
    AwaitColor("red");
    EXPECT_EQ(ends, 1);
    // Playing again after the end starts from red without a second preparation.
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoThreadTest, LoopsAtItsSpeedAndPausesInATargetOfAnySize) {
    player->targetTexture = std::make_shared<RenderTexture>(7, 300);
    player->isLooping = true;
    player->playbackSpeed = 2;
    Start();

    Step(0.35);
    AwaitColor("green");
    player->Pause();
    // These 2.25 s must not count; at double speed they would add three laps.
    Step(0.25, 9);
    player->Play();

    // Unpaused steps total 1.6 s, which at speed 2 is 3.2 s of a 1.5 s clip.
    Step(1.25);  // two laps and 0.2 s in all
    AwaitEnds(2);
    AwaitColor("red");
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoThreadTest, AListenerMayStartAnotherVideoOrDestroyThePlayer) {
    player->loopPointReached.Add([&] {
        // The fixture's listener was added first and runs first, so ends already includes the
        // current one: the first end starts another clip, the second destroys the player from
        // inside its own event.
        if (ends == 2) return DestroyImmediate(player->Owner());
        player->clip = ClipOf(MediaFile("colors_with_tone.mp4"));
        player->Play();
    });
    player->Play();
    StepUntil([&] { return !player; });
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoThreadTest, ItsSoundIsHeardUnlessPaused) {
    const auto isHeard = [] {
        std::vector<Vector2> output(4800);
        Mixer::Get().Mix(output);
        return std::ranges::any_of(output, [](Vector2 sample) { return sample.x > 0.2f; });
    };
    player->clip = ClipOf(MediaFile("colors_with_tone.mp4"));
    Start();
    Step();
    EXPECT_TRUE(isHeard());
    player->Pause();
    Step();
    EXPECT_FALSE(isHeard());
}

TEST_F(VideoThreadTest, PlaysFromAPathOrAServer) {
    HttpServer server;
    server.routes.Get("/a.mp4", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(MediaFile("colors.mp4"), "video/mp4");
    });
    server.Start();
    const std::string path = package.Write("a.mp4", MediaFile("colors.mp4"));

    player->source = VideoSource::Url;
    for (const std::string& url : {path, "file://" + path, server.Url("/a.mp4")}) {
        player->url = url;
        Start();
        Step(2);
        AwaitEnds(ends + 1);
        EXPECT_EQ(TopColor(), "blue") << url;
    }
    // The server is a local and goes before the fixture's player, so playback is stopped while the
    // server still exists.
    player->Stop();
}

TEST_F(VideoThreadTest, DamageHalfwayIsAnErrorAndNotAnEnd) {
    const std::string whole = MediaFile("colors.mp4");
    const std::size_t intact = whole.size() - 100;
    // One file is cut short by 100 bytes, the other keeps its full length with those bytes
    // overwritten.
    for (const std::string& file :
         {whole.substr(0, intact), whole.substr(0, intact) + std::string(100, '\xff')}) {
        player->clip = ClipOf(file);
        ExpectFailure();
    }
}

TEST_F(VideoThreadTest, ABadAddressIsAnErrorAndPlaylistsAreNotFollowed) {
    HttpServer server;
    server.Start();
    const std::string video = package.Write("a.mp4", MediaFile("colors.mp4"));
    const std::string playlist = package.Write("list.mp4", "ffconcat version 1.0\nfile a.mp4\n");

    player->source = VideoSource::Url;
    // The playlist and the "concat:" address both name a video that exists, so they can fail only
    // because they are not followed.
    for (const std::string& url :
         {std::string(), video + ".gone", server.Url("/gone.mp4"), playlist, "concat:" + video}) {
        SCOPED_TRACE(url);
        player->url = url;
        ExpectFailure();
    }
}

TEST_F(VideoThreadTest, ASilentServerHoldsUpNeitherFramesNorShutdown) {
    // The handler runs on a server thread, hence the atomic. Both this and the promise are
    // declared before the server so that they outlive it.
    std::atomic<bool> asked = false;
    std::promise<void> release;
    HttpServer server;
    server.routes.Get("/a.mp4", [&](const httplib::Request&, httplib::Response&) {
        asked = true;
        release.get_future().wait();
    });
    server.Start();

    player->source = VideoSource::Url;
    player->url = server.Url("/a.mp4");
    player->Play();
    StepUntil([&] { return asked.load(); });
    EXPECT_FALSE(player->IsPrepared());
    // Shutdown has to finish while the request is still unanswered; releasing the handler first
    // would hide a player that waits for it. GoogleTest calls TearDown again after the body.
    TearDown();
    release.set_value();
}

}  // namespace
}  // namespace Testing
