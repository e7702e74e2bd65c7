#include "startup/screens/play_video.h"

#include "startup/startup_fixture.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using namespace Engine;
using Quenmar::PlayVideo;
using Status = PlayVideo::Status;

class PlayVideoTest : public UiTest {
protected:
    PlayVideoTest() {
        PackageAssets(package, {{"Assets/DynamicRes/colors.mp4", MediaFile("colors.mp4")},
                                {"Assets/DynamicRes/damaged.mp4", DamagedVideo()},
                                {"Assets/DynamicRes/notes.txt", "text"}});
        video->rawImage = image;
        video->isFreeAlphaZero = true;
        video->OnCompleted = Note("completed");
        video->OnLoadError = Note("error");
        video->OnStartPlay = Note("start");
        video->OnPausePlay = Note("pause");
        video->OnStopPlay = Note("stop");
        video->OnPlayOver = Note("over");
    }

    // Notes the callback, with "*" while the image shows.
    Delegate<> Note(std::string name) {
        return [this, name] { events += name + (image->color.a == 1 ? "* " : " "); };
    }

    std::string Await(const std::string& last) {
        StepUntil([&] { return events.find(last) != std::string::npos; });
        return std::exchange(events, {});
    }

    void AwaitRedPicture() const {
        StepUntil([&] {
            const Color32 top = image->texture->GetPixel(45, 150);
            return top.r > 200 && top.g < 50;
        });
    }

    std::shared_ptr<VideoClip> clip = std::make_shared<VideoClip>(ToBytes(MediaFile("colors.mp4")));
    Ref<RawImage> image = AddRect("Video", {0, 0, 90, 160})->AddComponent<RawImage>();
    Ref<PlayVideo> video = image->Owner().AddComponent<PlayVideo>();
    std::string events;
};

TEST_F(PlayVideoTest, AHeldClipPlaysPausesEndsAndStops) {
    video->Play(std::shared_ptr<VideoClip>(), 1);
    video->Stop();
    video->Resume();
    EXPECT_EQ(events, "");

    video->Play(clip, 1);
    AwaitRedPicture();
    const auto surface = image->texture;
    video->Pause();
    Step(1, 5);
    video->Resume();
    EXPECT_EQ(Await("completed"), "start* pause* start* over* completed ");
    EXPECT_FALSE(image->texture);

    video->isLoop = true;
    video->Play(clip, 1);
    video->ChangeGameSpeed(4);
    EXPECT_EQ(video->GetComponent<VideoPlayer>()->playbackSpeed, 4);
    EXPECT_EQ(image->texture, surface);
    EXPECT_EQ(Await("over* over*"), "start* over* over* ");
    video->Stop();
    EXPECT_EQ(events, "stop* completed ");
}

TEST_F(PlayVideoTest, AClipOfAnotherSizeGetsASurfaceOfItsOwn) {
    video->Play(clip, 1);
    AwaitRedPicture();
    const auto surface = image->texture;

    // The caller has moved the player to another image, and left the first one as it was.
    video->rawImage = AddRect("Other", {0, 0, 48, 64})->AddComponent<RawImage>();
    video->Play(std::make_shared<VideoClip>(ToBytes(MediaFile("blue_small.mp4"))), 1);
    EXPECT_EQ(video->rawImage->texture->Size(), Vector2(48, 64));
    EXPECT_EQ(image->texture, surface);
    EXPECT_TRUE(std::ranges::all_of(surface->Pixels(), [](auto byte) { return byte == 0; }));
}

TEST_F(PlayVideoTest, AClipStartedAtTheEndOfAnotherIsLeftToPlay) {
    video->OnPlayOver = [&] {
        video->OnPlayOver = Note("over");
        video->Play(clip, 1);
    };
    video->Play(clip, 1);
    EXPECT_EQ(Await("start* start*"), "start* start* ");
    EXPECT_EQ(video->GetStatus(), Status::Playing);
    AwaitRedPicture();
    EXPECT_EQ(Await("completed"), "over* completed ");
}

TEST_F(PlayVideoTest, APathIsLoadedOnceAndReplayedOnlyByForce) {
    video->url = "colors.mp4";
    video->Play(false, 1);
    video->Stop();
    EXPECT_EQ(Await("start"), "completed start* ");
    AwaitRedPicture();

    video->Play(false, 1);
    EXPECT_EQ(events, "");
    video->Play(true, 1);
    EXPECT_EQ(events, "completed start* ");
}

TEST_F(PlayVideoTest, AnAddressIsStreamed) {
    HttpServer server;
    server.routes.Get("/a.mp4", [](auto&, httplib::Response& response) {
        response.set_content(MediaFile("colors.mp4"), "video/mp4");
    });
    server.Start();
    video->isStreamingAsset = true;

    video->url = server.Url("/absent.mp4");
    video->Play(false, 1);
    EXPECT_EQ(Await("error"), "error ");
    log.ExpectError("cannot be played");

    video->url = server.Url("/a.mp4");
    video->Play(false, 1);
    EXPECT_EQ(Await("start"), "completed start* ");
    AwaitRedPicture();
    EXPECT_EQ(Await("completed"), "over* completed ");
    EXPECT_TRUE(image->texture);
}

TEST_F(PlayVideoTest, WhatCannotBePlayedEndsInAnErrorAndAllowsAnotherStart) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"absent.mp4", "error ", "File Not Exists, Path: Assets/DynamicRes/absent.mp4"},
        {"notes.txt", "error ", "Not Is VideoClip, Path: Assets/DynamicRes/notes.txt"},
        {"damaged.mp4", "completed start* error ", "cannot be played"},
    };
    for (const auto& [url, expected, error] : cases) {
        video->url = url;
        video->Play(false, 1);
        EXPECT_EQ(Await("error"), expected);
        log.ExpectError(error);
    }
}

TEST_F(PlayVideoTest, ACallbackMayDestroyIt) {
    for (const auto callback : {&PlayVideo::OnCompleted, &PlayVideo::OnPlayOver}) {
        const Ref<PlayVideo> doomed = Spawn<PlayVideo>();
        (*doomed).*callback = [doomed] { DestroyImmediate(doomed->Owner()); };
        doomed->url = "colors.mp4";
        doomed->Play(false, 5);
        StepUntil([&] { return !doomed; });
    }
}

}  // namespace
}  // namespace Testing
