#include "core/logs/log_handler.h"
#include "engine/assets/asset_bundles.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/ui/text/rich_text_initializer.h"
#include "startup/context/runtime_info.h"
#include "startup/game_code/global_script.h"
#include "startup/startup_fixture.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using Engine::Ref;

const AssetFiles kDownloadedScreens{
    {kScreens + "SplashV1.prefab", R"({"name": "NewSplash", "rect": {}})"},
    {kScreens + "GameEntryLoadingNew.prefab",
     R"({"name": "NewLoading", "rect": {}, "components": [{"type": "Framework::Loading"}]})"},
    {kScreens + "SymbolTextInit.prefab", R"({"name": "Symbols", "components": [
        {"type": "RichTextInitializer", "sprites": {"flag": "Assets/flag.jpg"}}]})"},
    {"Assets/flag.jpg", MediaFile("flag.jpg")},
};

class GameEntryTest : public StartupTest {
protected:
    Ref<VideoPlayer> Video() const { return entry->LoadingComponent->GetComponent<VideoPlayer>(); }

    // The name of the clip that is playing, or empty.
    std::string Playing() const {
        return entry->LoadingComponent && Video() && Video()->IsPlaying() ? Video()->clip->name
                                                                          : "";
    }

    std::size_t CountNamed(std::string_view name) const {
        return std::ranges::count(Scene::Objects(Inactive::Include), name, &SceneObject::name);
    }

    void ExpectNoFurtherEntry() {
        Linger();
        EXPECT_FALSE(log.Contains("entered edition"));
    }
};

TEST_F(GameEntryTest, AFirstStartShowsEachScreenInTurnAndEntersTheGame) {
    platform.Set("c_id", "101");
    Preferences::Set("name", "old");
    package.Write("Resources/DebugTool.prefab", R"({"name": "Console"})");
    Launch(R"("DeletePrefs": true, "FrameRate": 500, "UseDebug": true,)");

    EXPECT_FALSE(Preferences::Get("name"));
    EXPECT_FALSE(entry->UseDebug);
    EXPECT_EQ(Application::GetSettings().targetFrameRate, 120);
    EXPECT_EQ(Application::GetSettings().sleepTimeout, Application::kNeverSleep);
    log.ExpectError("[E-SYSTEM]: Not Found Class com.qovn.proxy.Manager");

    StepUntil([&] { return Shows("Splash"); });
    const auto shown = Time::RealClock();
    StepUntil([&] { return !Shows("Splash"); });
    EXPECT_GE(Time::RealClock() - shown, std::chrono::seconds(1));

    StepUntil([&] { return Playing() == "entry"; });
    EXPECT_FALSE(Shows("Loading/Patch"));
    StepUntil([&] { return Shows("Loading/Patch"); });
    EXPECT_EQ(Playing(), "loop");
    EXPECT_EQ(TextOf("Loading/Patch/Version"), "v1.7.2");

    EXPECT_EQ(AwaitEntry(), "entered edition 1, entry 1, from Entry");
    EXPECT_FALSE(Shows("Loading/Patch"));
    EXPECT_EQ(TextOf("Loading/Patch/Message"), "Ready");
    EXPECT_EQ(TextOf("Loading/Patch/Version"), "v1.7.2(1)");
    EXPECT_THAT(TextOf("Loading/Patch/Size"), MatchesRegex(R"(Loading \([0-9.]+ ./[0-9.]+ .\))"));
    EXPECT_EQ(Find("Loading/Patch/Bar").GetComponent<Slider>()->Value(), 1);
    EXPECT_THAT(platform.Queries(), SizeIs(2));
    EXPECT_TRUE(Scene::Find("DebugTool")->IsKeptAcrossScenes());
    EXPECT_TRUE(Framework::Logs::LogHandler::IsGM.exchange(false));

    Linger();
    EXPECT_EQ(Playing(), "loop");
    EXPECT_EQ(Find("Loading/Video").GetComponent<RawImage>()->color.a, 1);
}

TEST_F(GameEntryTest, OnlyChannels101To105HaveASplash) {
    Launch();
    AwaitEntry();
    for (const auto& [channel, hasSplash] : {std::pair{100, false}, {106, false}, {105, true}}) {
        RuntimeInfo::ChannelVersion->CId = channel;
        Await(entry->ShowSplash());
        EXPECT_EQ(Shows("Splash"), hasSplash) << channel;
    }
}

TEST_F(GameEntryTest, ReviewModeShowsItsBackgroundAndUpdatesUnseenUntilTheReviewEnds) {
    platform.Set("is_past", "0");
    Launch();
    StepUntil([&] {
        EXPECT_FALSE(Shows("Loading/Patch"));
        EXPECT_EQ(Playing(), "");
        return !log.Take("entered edition").empty();
    });
    EXPECT_TRUE(Shows("Loading") && Shows("Review"));

    platform.Set("is_past", "1");
    entry->ReStart();
    AwaitEntry();
    EXPECT_FALSE(Shows("Review"));
}

TEST_F(GameEntryTest, EachFailedQueryWaitsForThePlayerAndIsThenRepeated) {
    platform.AnswerWith(503);
    Launch();
    AwaitError("HTTP status 503");
    Linger();
    EXPECT_EQ(TextOf("Box/Message"), "No network");
    EXPECT_THAT(platform.Queries(), SizeIs(1));

    platform.AnswerWith(200, "<html>");
    mouse.Click(Find("Box/Confirm"));
    EXPECT_FALSE(Shows("Box"));
    const auto closed = Time::RealClock();
    AwaitError("The channel reply");
    EXPECT_GE(Time::RealClock() - closed, std::chrono::milliseconds(300));
    EXPECT_EQ(TextOf("Box/Message"), "Bad answer(7)");

    platform.Recover();
    Step();
    finger.Click(Find("Box/Close"));
    AwaitEntry();
}

TEST_F(GameEntryTest, AMissingVersionsFileIsRetriedFromTheChannelQuery) {
    platform.Set("version", "9");
    Launch();
    StepUntil([&] { return platform.Queries().size() >= 4; });
    EXPECT_FALSE(Shows("Box"));

    platform.Set("version", "1");
    AwaitEntry();
    EXPECT_THAT(log.Take("The update check failed"), Not(IsEmpty()));
}

TEST_F(GameEntryTest, ABrokenLoadingScreenDoesNotKeepAnInstallFromTheUpdateThatMendsIt) {
    Publish(2, 1, {{kScreens + "GameEntryLoadingNew.prefab", R"({"name": "NoScreen"})"}});
    Publish(3, 2, kDownloadedScreens);
    platform.Set("version", "2");
    Launch();
    AwaitEntry();

    platform.Set("version", "3");
    entry->ReStart();
    EXPECT_EQ(AwaitEntry(), "entered edition 2, entry 1, from Entry");
    log.ExpectError("gives no loading screen");
    EXPECT_EQ(CountNamed("NoScreen"), 0u);
}

TEST_F(GameEntryTest, AnUpdateAndARestartRunTheNewCodeOnTheNewScreens) {
    platform.Set("c_id", "105");
    Publish(2, 1, kDownloadedScreens);
    Publish(3, 2, kDownloadedScreens);
    platform.Set("version", "2");
    Launch();
    AwaitEntry();
    EXPECT_EQ(entry->LoadingComponent->Owner().name, "Loading");
    const auto firstEdition = GlobalScript::HotFixAssembly;

    assets.TakeRequests();
    entry->ReStart();
    EXPECT_FALSE(entry->LoadingComponent || entry->Splash);
    EXPECT_EQ(AwaitEntry(), "entered edition 1, entry 1, from Entry");
    EXPECT_THAT(assets.TakeRequests(".bundle"), IsEmpty());
    EXPECT_EQ(entry->LoadingComponent->Owner().Parent()->name, "LoadingSlot");
    EXPECT_FALSE(Shows("Loading") || Shows("SplashSlot/NewSplash"));
    EXPECT_TRUE(RichTextInitializer::FindSprite("flag"));

    platform.Set("version", "3");
    entry->ReStart();
    EXPECT_EQ(AwaitEntry(), "entered edition 2, entry 1, from Entry");
    for (const char* name : {"NewSplash", "NewLoading", "Symbols"}) EXPECT_EQ(CountNamed(name), 1u);

    firstEdition->FindType("GameAppContext")->members.front().Invoke();
    EXPECT_EQ(AwaitEntry(), "entered edition 1, entry 2, from Entry");
}

TEST_F(GameEntryTest, ARestartClosesTheBoxOfTheChainBefore) {
    platform.AnswerWith(503);
    Launch();
    AwaitError("HTTP status 503");
    platform.Recover();
    entry->ReStart();
    EXPECT_FALSE(Shows("Box"));
    AwaitEntry();
    ExpectNoFurtherEntry();
}

TEST_F(GameEntryTest, TheBuiltInBoxServesOnceTheGamesOwnIsGone) {
    Launch();
    AwaitEntry();
    entry->MessageBoxDialog = Instantiate(Find("Box"), entry->loadingComponentSlot)
                                  ->GetComponent<Framework::utils::MessageBoxDialog>();

    platform.AnswerWith(503);
    entry->ReStart();
    AwaitError("HTTP status 503");
    ASSERT_TRUE(Shows("Box"));
    platform.Recover();
    Step();
    mouse.Click(Find("Box/Confirm"));
    AwaitEntry();
}

TEST_F(GameEntryTest, ARestartEndsAnUpdateThatCannotSucceed) {
    assets.Intercept(".bundle", [](auto&, httplib::Response& reply, auto&) { reply.status = 500; });
    int finishes = 0;
    Framework::UpdateManager::Instance().OnFinish.Add([&] { ++finishes; });
    Launch();
    StepUntil([&] { return log.Contains("A download failed"); });

    Publish(2, 2);
    platform.Set("version", "2");
    assets.StopIntercepting();
    entry->ReStart();
    EXPECT_FALSE(Shows("Loading/Patch"));
    EXPECT_THAT(AwaitEntry(), HasSubstr("edition 2"));
    ExpectNoFurtherEntry();
    EXPECT_EQ(AssetBundles::VersionLabel(), "2");
    EXPECT_EQ(finishes, 1);
    log.Take("A download failed");
}

TEST_F(GameEntryTest, TheGameMayRestartAsItIsEntered) {
    Preferences::Set("quirk", "restarts");
    Launch();
    AwaitEntry();
    AwaitEntry();
    ExpectNoFurtherEntry();
}

// With the built-in screens, and with those among the assets.
class InterruptedChainThreadTest : public GameEntryTest, public WithParamInterface<bool> {
protected:
    InterruptedChainThreadTest() {
        platform.Set("c_id", "101");
        if (GetParam()) packaged.insert(kDownloadedScreens.begin(), kDownloadedScreens.end());
        Publish(2, 1);
        platform.Set("version", "2");
    }
};

// Each restart lets its chain get a little further than the last, until one gets through.
TEST_P(InterruptedChainThreadTest, RestartsAtEveryStepLeaveOneChain) {
    constexpr double kLongFrame = 0.5;
    Launch();
    for (int frames = 0; !log.Contains("entered edition"); frames += 1 + frames / 16) {
        entry->ReStart();
        int left = frames;
        StepUntil([&] { return left-- == 0 || log.Contains("entered edition"); }, kLongFrame);
    }
    AwaitEntry();
    ExpectNoFurtherEntry();

    EXPECT_EQ(Playing(), "loop");
    EXPECT_FALSE(Shows("Splash") || Shows("Loading/Patch") || entry->Splash->ActiveSelf());
    for (const char* name : {"NewSplash", "NewLoading", "Symbols"}) {
        EXPECT_EQ(CountNamed(name), GetParam() ? 1u : 0u) << name;
    }
}

TEST_P(InterruptedChainThreadTest, DestroyingTheEntryEndsTheChainQuietly) {
    Launch();
    StepUntil([&] { return Playing() == "entry"; });
    EXPECT_FALSE(RuntimeInfo::IsAppStopRun());
    DestroyImmediate(entry->Owner());

    EXPECT_TRUE(RuntimeInfo::IsAppStopRun());
    ExpectNoFurtherEntry();
    EXPECT_THAT(Scene::FindComponents<GameEntry>(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, InterruptedChainThreadTest, Bool());

TEST_F(GameEntryTest, AMissingEntryVideoGivesWayToTheLoop) {
    platform.Set("c_id", "102");
    packaged[kVideos + "loop102.mp4"] = MediaFile("colors.mp4");
    Launch();
    AwaitEntry();
    log.ExpectError("File Not Exists, Path: " + kVideos + "entry102.mp4");
    EXPECT_EQ(Playing(), "loop102");
    EXPECT_TRUE(Video()->isLooping);
}

TEST_F(GameEntryTest, AnEntryVideoThatFailsAsItPlaysGivesWayToTheLoop) {
    packaged[kVideos + "entry.mp4"] = DamagedVideo();
    Launch();
    AwaitEntry();
    log.ExpectError("The video \"entry\" cannot be played");
    EXPECT_EQ(Playing(), "loop");
}

TEST_F(GameEntryTest, HidingTheScreenDuringTheEntryVideoDoesNotHoldStartUp) {
    Launch();
    StepUntil([&] { return Playing() == "entry"; });
    Find("Loading").SetActive(false);
    AwaitEntry();
}

TEST_F(GameEntryTest, ABadPackageEndsTheChainBeforeAnythingIsAsked) {
    Launch("");
    AwaitError("no resource \"DebugTool\"");
    Framework::Logs::LogHandler::IsGM = false;

    package.Write("Config/language.txt", "[]");
    entry->ReStart();
    AwaitError("Config/language.txt: expected an object");

    std::filesystem::remove(package / "cfg.txt");
    entry->ReStart();
    AwaitError("[E-STARTUP] url: " + (package / "cfg.txt").string() + ", HTTP status 404");

    Linger();
    EXPECT_THAT(platform.Queries(), IsEmpty());
    EXPECT_FALSE(Shows("Box") || Shows("Loading"));
}

TEST_F(GameEntryTest, AFailedHandOverIsLoggedAndLeavesTheScreenUp) {
    Publish(2, 0);
    Publish(3, 0, {{kModulePath, GameImage().substr(0, 5000)}});
    Launch();

    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2", "", "The game module is missing or empty"},
        {"3", "", "The game module is truncated"},
        {"1", "empty", "The game module has no type GameAppContext"},
        {"1", "throws", "the game is broken"},
    };
    for (const auto& [version, quirk, error] : cases) {
        platform.Set("version", version);
        Preferences::Set("quirk", quirk);
        entry->ReStart();
        AwaitError(std::string("[E-SYSTEM] ") + error);
        EXPECT_EQ(Playing(), "loop");
    }
    log.ExpectError("Load ReleaseAssembly/Hotfix_dll.bytes error: asset is null");
}

}  // namespace
}  // namespace Testing
