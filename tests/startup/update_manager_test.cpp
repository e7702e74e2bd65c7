#include <future>

#include "engine/assets/asset_bundles.h"
#include "startup/context/runtime_info.h"
#include "startup/startup_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;
using Engine::Ref;
using Framework::UpdateManager;

void Refuse(const httplib::Request&, httplib::Response& response, const std::string&) {
    response.status = 500;
}

class UpdateManagerTest : public StartupTest {
protected:
    UpdateManagerTest() {
        PackageAssets(package);
        AssetBundles::SetDownloadUrl(assets.Url());
        Await(RuntimeInfo::LoadPlatformConfig());
        Await(RuntimeInfo::LoadLanguageConfig());
        Await(RuntimeInfo::GetChannelVersion());

        manager->OnStart.Add([this] { events += "start "; });
        manager->OnFinish.Add([this] { events += "finish "; });
        manager->Subscribe([this](const std::string& text) { events += text + " "; }, {},
                           [this] { events += "v" + AssetBundles::VersionLabel() + " "; });
    }

    // Saves a version whose one background bundle the server refuses.
    void SaveVersionWithVoices() {
        PublishAssets(assets.root, 2, {{"Voice/a.txt", "hello"}}, {"Voice"});
        RuntimeInfo::ChannelVersion->version = 2;
        Await(manager->TryUpdate());
        events.clear();
        assets.Intercept(".bundle", &Refuse);
    }

    void AwaitFailedDownloads(std::size_t count) {
        std::size_t seen = 0;
        StepUntil([&] { return (seen += log.Take("A download failed").size()) >= count; });
    }

    Ref<UpdateManager> manager = UpdateManager::Instance();
    std::string events;
};

TEST_F(UpdateManagerTest, AnUpdateTellsItsStepsAndASecondHasNothingToDo) {
    UpdateManager::Progress last;
    manager->Subscribe({}, [&](const UpdateManager::Progress& progress) { last = progress; }, {});
    Await(manager->TryUpdate());
    EXPECT_EQ(std::exchange(events, {}), "start v Checking Listing Fetching Ready v1 finish ");
    EXPECT_GT(last.totalSize, std::ssize(GameImage()));
    EXPECT_EQ(last.downloadedSize, last.totalSize);

    assets.TakeRequests();
    const auto [succeeded, check] = Await(manager->LoadVersions());
    ASSERT_TRUE(succeeded);
    Await(manager->TryUpdateByCheckUpdate(check));
    EXPECT_EQ(std::exchange(events, {}), "start v1 Checking v1 finish ");
    EXPECT_THAT(assets.TakeRequests(), SizeIs(1));

    // A version whose bundles are all here already.
    Publish(2, 1);
    RuntimeInfo::ChannelVersion->version = 2;
    Await(manager->TryUpdate());
    EXPECT_EQ(events, "start v1 Checking Listing Fetching Ready v2 finish ");
    EXPECT_THAT(assets.TakeRequests(".bundle"), IsEmpty());
}

TEST_F(UpdateManagerTest, AFailedAttemptStartsOverAfterASecond) {
    manager->Subscribe([](const std::string&) { throw Error("bad listener"); }, {}, {});
    assets.Intercept(".bundle", &Refuse);
    const Task<> update = manager->TryUpdate();
    AwaitFailedDownloads(1);
    assets.StopIntercepting();
    Step(0.9);
    EXPECT_EQ(std::exchange(events, {}), "start v Checking Listing Fetching ");

    Await(update);
    EXPECT_EQ(events, "Checking Listing Fetching Ready v1 finish ");
    EXPECT_THAT(log.Take("bad listener"), SizeIs(7));
}

TEST_F(UpdateManagerTest, AListenerThatFailsDoesNotSilenceThoseAfterIt) {
    const UpdateManager::ProgressListener stale = [](const auto&) { throw Error("bad listener"); };
    int reports = 0;
    manager->Subscribe({}, stale, {});
    manager->Subscribe({}, [&](const auto&) { ++reports; }, {});
    Await(manager->TryUpdate());
    EXPECT_THAT(log.Take("bad listener"), AllOf(Not(IsEmpty()), SizeIs(reports)));

    // Its failures would now fail the test.
    manager->UnSubscribe({}, stale, {});
    SaveVersionWithVoices();
}

TEST_F(UpdateManagerTest, AVersionThatCannotBeSavedIsNotReportedAsFinished) {
    const auto inTheWay = data.Write("Bundles/versions.json/file").parent_path();
    const Task<> update = manager->TryUpdate();
    StepUntil([&] { return log.Contains("Saving the version failed"); });
    EXPECT_FALSE(update.IsDone());

    std::filesystem::remove_all(inTheWay);
    Await(update);
    EXPECT_EQ(AssetBundles::VersionLabel(), "1");
    log.Take("failed");
}

TEST_F(UpdateManagerTest, TheChannelsVersionNamesTheVersionsFile) {
    for (const auto& [version, file] :
         {std::pair{-1, "versions.json"}, {0, "versions_v0.json"}, {12, "versions_v12.json"}}) {
        RuntimeInfo::ChannelVersion->version = version;
        EXPECT_EQ(Await(manager->CheckUpdate()).has_value(), version < 0);
        EXPECT_THAT(assets.TakeRequests(), ElementsAre(FieldsAre(file, _)));
    }
    EXPECT_THAT(log.Take("The update check failed"), SizeIs(2));
}

TEST_F(UpdateManagerTest, TheAssetServerIsTheChannelsOrTheInnerOrTheConfiguredOne) {
    AssetHost inner;
    PublishAssets(inner.root, 1, {{"a.txt", "a"}});
    RuntimeInfo::ServerUrlConfig->inner_asset_url = inner.Url();
    const auto chosen = [&] { return Await(UpdateManager::GetDownloadUrl()); };

    // An entry whose switch is read where it stands; disabled, so that it starts nothing.
    const Ref<SceneObject> holder = SceneObject::Create("Entry");
    holder->SetActive(false);
    entry = holder->AddComponent<GameEntry>();
    entry->SetEnabled(false);
    holder->SetActive(true);

    EXPECT_EQ(chosen(), assets.Url());
    EXPECT_THAT(inner.TakeRequests(), IsEmpty());
    entry->UseInnerNet = true;
    RuntimeInfo::ChannelVersion->assetUrl = "http://channel.test";
    EXPECT_EQ(chosen(), "http://channel.test");
    EXPECT_THAT(inner.TakeRequests(), IsEmpty());

    RuntimeInfo::ChannelVersion->assetUrl.clear();
    EXPECT_EQ(chosen(), inner.Url());
    inner.Intercept("versions.json", &Refuse);
    EXPECT_EQ(chosen(), assets.Url());

    std::promise<void> release;
    inner.Intercept("versions.json",
                    [released = release.get_future().share()](auto&&...) { released.wait(); });
    EXPECT_EQ(chosen(), assets.Url());
    release.set_value();

    // Without an entry the switch is off.
    inner.TakeRequests();
    DestroyImmediate(entry->Owner());
    EXPECT_EQ(chosen(), assets.Url());
    EXPECT_THAT(inner.TakeRequests(), IsEmpty());
}

TEST_F(UpdateManagerTest, ABackgroundUpdateRetriesUnseenUntilItSucceeds) {
    SaveVersionWithVoices();
    const Task<bool> update = manager->TryBackgroundUpdate({}, AssetBundles::BackgroundManifest());
    AwaitFailedDownloads(3);
    assets.StopIntercepting();

    EXPECT_TRUE(Await(update));
    EXPECT_EQ(AssetBundles::Load("Voice/a.txt").ErrorText(), "");
    EXPECT_EQ(events, "");
}

TEST_F(UpdateManagerTest, ABackgroundUpdateCancelledBetweenRetriesIsNotRetried) {
    SaveVersionWithVoices();
    std::stop_source stop;
    const Task<bool> update =
        manager->TryBackgroundUpdate(stop.get_token(), AssetBundles::BackgroundManifest());
    AwaitFailedDownloads(2);
    assets.StopIntercepting();
    assets.TakeRequests();

    stop.request_stop();
    EXPECT_FALSE(Await(update));
    Linger();
    EXPECT_THAT(assets.TakeRequests(), IsEmpty());
}

}  // namespace
}  // namespace Testing
