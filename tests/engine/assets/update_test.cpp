/*
 * Runs updates, downloads and single loads against a test server that answers properly, refuses
 * bundles or holds them half-way, and judges them by the text loaded and the requests the server
 * saw. Tests mostly begin with Install, which brings in version 1 and then empties the request
 * list, so later counts start from zero. Folders named as background are left out of Update; their
 * bundles come through LoadAsync or a download of the background manifest. Tests that hold bundles
 * use two switches: StopIntercepting lets new requests through, while answers already begun wait
 * for `isHeld` to be cleared.
 */
#include <atomic>

#include "engine/assets/assets_test.h"
#include "engine/base/scheduler.h"
#include "engine/scene/component.h"
#include "support/asset_host.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

class AssetUpdateThreads : public AssetsTest {
protected:
    AssetUpdateThreads() { PackageAssets(package, {{"ui/title.txt", "packaged"}}); }

    void TearDown() override {
        // Lets answers that are still held run to their end before the base class tears down.
        isHeld = false;
        AssetsTest::TearDown();
    }

    void Install(const AssetFiles& files, const std::vector<std::string>& background = {}) {
        PublishAssets(host.root, 1, files, background);
        Restart(host.Url());
        ASSERT_EQ(Update(), "");
        host.TakeRequests();
    }

    // Changes one bit of the last byte, so the size stays right and only the hash tells. The file
    // must not be empty.
    void Damage(const std::string& name) const {
        std::string bytes = data.Read("Bundles/" + name);
        bytes.back() ^= 1;
        data.Write("Bundles/" + name, bytes);
    }

    void RefuseBundles() {
        host.Intercept(".bundle", [](auto&, auto& response, auto&) { response.status = 503; });
    }

    // Each answer stops half-way until `isHeld` is cleared.
    void HoldBundles() {
        isHeld = true;
        host.Intercept(".bundle", [this](auto&, auto& response, const std::string& file) {
            response.set_content_provider(
                file.size(), "", [this, file](std::size_t offset, std::size_t, auto& sink) {
                    // With a file of 1000 bytes, the first call sends bytes 0 to 499. Later calls
                    // come with offset 500, write nothing and return true, which makes the library
                    // ask again, until `isHeld` is cleared and bytes 500 to 999 follow.
                    const std::size_t end = isHeld ? file.size() / 2 : file.size();
                    if (offset < end) return sink.write(file.data() + offset, end - offset);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return true;
                });
        });
    }

    // Written by the test and read by the server's threads, hence atomic. It stands before `host`
    // so that it is destroyed after it.
    std::atomic<bool> isHeld = false;
    AssetHost host;
};

TEST_F(AssetUpdateThreads, FetchesOnlyWhatChangedAndRemovesWhatIsLeftOver) {
    Install({{"a/1.txt", "same"}, {"b/1.txt", "old"}, {"c/1.txt", "dropped"}});
    // A leftover that belongs to no version; ExpectTidy below must find it gone.
    data.Write("Bundles/stray.bundle.part", "x");
    const AssetFiles next{{"a/1.txt", "same"}, {"b/1.txt", "new"}};
    PublishAssets(host.root, 2, next);

    EXPECT_EQ(Update(), "");
    EXPECT_THAT(host.TakeRequests(), SizeIs(3));  // the versions file, one manifest, one bundle
    ExpectTidy();
    EXPECT_FALSE(AssetBundles::Lists("c/1.txt"));

    Restart(host.Url());
    ExpectWhole("2", next);
    // A negative size means that there is nothing to update to, unlike a pending update, whose
    // size is above zero.
    EXPECT_LT(Check().DownloadSize(), 0);

    // Naming an older versions file leads back to that version.
    EXPECT_EQ(Update("versions_v1.json"), "");
    ExpectWhole("1", {{"b/1.txt", "old"}});
}

TEST_F(AssetUpdateThreads, AVersionIsCurrentOnlyOnceSavedAndThenNoOldAssetIsServed) {
    Restart(host.Url());
    // This handle is kept across the change of version to show that an asset already loaded keeps
    // its old text.
    const AssetHandle held = Await(AssetBundles::LoadAsync("ui/title.txt"));
    PublishAssets(host.root, 1, {{"ui/title.txt", "downloaded"}, {"a/1.txt", "added"}});

    const UpdateCheck check = Check();
    EXPECT_GT(check.DownloadSize(), 0);
    EXPECT_EQ(Finish(check.DownloadManifests()), "");
    // Only the manifests are there so far, and a version cannot be saved before its bundles are.
    EXPECT_THAT(Await(check.SaveVersion()).error, HasSubstr("has not been downloaded"));
    log.ExpectWarning("Saving the version failed");

    EXPECT_EQ(Finish(check.DownloadManifests()), "");
    // Two requests in total for both calls of DownloadManifests.
    EXPECT_THAT(host.TakeRequests(".manifest"), SizeIs(2));
    EXPECT_EQ(Finish(StartDownload(check.ForegroundManifest())), "");
    // All files are on disk by now, yet the packaged version stays in use until SaveVersion
    // succeeds.
    ExpectWhole("", {{"ui/title.txt", "packaged"}});
    EXPECT_FALSE(AssetBundles::Lists("a/1.txt"));

    EXPECT_TRUE(Await(check.SaveVersion()).Succeeded());
    EXPECT_EQ(LoadText("ui/title.txt"), "downloaded");
    EXPECT_EQ(TextOf(held), "packaged");
}

TEST_F(AssetUpdateThreads, ABundleThatIsInThePackageIsNotFetched) {
    PublishAssets(host.root, 1, {{"ui/title.txt", "packaged"}});
    Restart(host.Url());
    EXPECT_EQ(Update(), "");
    EXPECT_THAT(host.TakeRequests(".bundle"), IsEmpty());
    ExpectWhole("1", {{"ui/title.txt", "packaged"}});
}

TEST_F(AssetUpdateThreads, ABundleThatIsDamagedInThePackageIsFetchedOnce) {
    Install({{"ui/title.txt", "packaged"}});
    package.Write("Bundles/" + BundleName("ui/title.txt"), "damaged");
    // The load finds the packaged bundle damaged and fetches it. The single request counted at the
    // end shows that neither the restart nor the update had to fetch it again.
    EXPECT_EQ(LoadText("ui/title.txt"), "packaged");

    Restart(host.Url());
    EXPECT_EQ(Update(), "");
    ExpectWhole("1", {{"ui/title.txt", "packaged"}});
    EXPECT_THAT(host.TakeRequests(".bundle"), SizeIs(1));
}

TEST_F(AssetUpdateThreads, DamageIsRepairedThoughTheVersionIsTheSame) {
    const AssetFiles files{{"a/1.txt", "one"}, {"b/1.txt", "two"}, {"c/1.txt", "three"}};
    Install(files);
    Damage(BundleName("a/1.txt"));
    std::filesystem::remove(data / "Bundles" / BundleName("b/1.txt"));
    Restart(host.Url());
    // Load does not fetch, unlike LoadAsync, so the damage shows up as an error.
    EXPECT_THAT(TextOf(AssetBundles::Load("a/1.txt")), HasSubstr("missing or damaged"));
    EXPECT_EQ(Update(), "");
    EXPECT_THAT(host.TakeRequests(".bundle"), SizeIs(2));
    ExpectWhole("1", files);

    // A manifest's file is named after the pin of its JSON text, so the name can be worked out
    // from the manifest in use.
    Damage(PinnedFile::OfManifest(Pin::Of(AsBytes(AssetBundles::MainManifest()->ToJson()))).name);
    Restart(host.Url());
    log.ExpectWarning("Opening the saved version failed");
    ExpectWhole("", {{"ui/title.txt", "packaged"}});
    EXPECT_EQ(Update(), "");
    // Only the manifest was lost; the bundles on disk still match it and are used again.
    EXPECT_THAT(host.TakeRequests(".bundle"), IsEmpty());
    ExpectWhole("1", files);
}

TEST_F(AssetUpdateThreads, ALoadFetchesItsBundleOrFallsBackOnThePackage) {
    Install({{"ui/title.txt", "downloaded"}, {"late/1.txt", "late"}}, {"late"});
    Damage(BundleName("ui/title.txt"));

    RefuseBundles();
    // This asset has a packaged copy to fall back on, while "late/1.txt" exists only on the server
    // and must fail.
    const AssetHandle standIn = Await(AssetBundles::LoadAsync("ui/title.txt"));
    EXPECT_EQ(TextOf(standIn), "packaged");
    log.ExpectWarning("using the packaged copy");
    EXPECT_THAT(LoadText("late/1.txt"), HasSubstr("late/1.txt is missing or damaged"));
    EXPECT_THAT(log.Take("HTTP status 503"), SizeIs(2));

    host.StopIntercepting();
    EXPECT_EQ(LoadText("late/1.txt"), "late");
    EXPECT_EQ(LoadText("ui/title.txt"), "downloaded");
}

// Its field names another asset by path, so loading a prefab with a Caption has to load that text
// too, here from a background bundle.
struct Caption : Component {
    std::shared_ptr<TextAsset> text;

    static void Describe(Fields<Caption>& fields) { fields.Add("text", &Caption::text); }
};

TEST_F(AssetUpdateThreads, ALoadBringsWhatItsAssetNamesAndHandlesCountTheHolds) {
    RegisterComponent<Caption>("Caption");
    Install({{"late/text.txt", "hello"},
             {"a/Sign.prefab",
              R"({"name": "Sign", "components": [{"type": "Caption", "text": "late/text.txt"}]})"}},
            {"late"});

    AssetHandle first = Await(AssetBundles::LoadAsync("a/Sign.prefab"));
    ASSERT_EQ(first.ErrorText(), "");
    AssetHandle second = AssetBundles::Load("a/Sign.prefab");
    EXPECT_EQ(first.As<Template>(), second.As<Template>());
    EXPECT_EQ(first.As<TextAsset>(), nullptr);

    // Watches the prefab without holding it, so that `expired` tells when the last hold is gone.
    const std::weak_ptr<Asset> prefab = first.As();
    const auto sign = Instantiate(*first.As<Template>());
    EXPECT_EQ(sign->GetComponent<Caption>()->text->Text(), "hello");
    // Adds a hold that lasts as long as the object, so the prefab outlives the release of both
    // handles. Destroy takes effect in the next Step, and only then does the hold end.
    first.BindTo(*sign);
    first.Release();
    second.Release();
    EXPECT_FALSE(prefab.expired());
    Destroy(sign);
    Step();
    EXPECT_TRUE(prefab.expired());

    EXPECT_FALSE(Await(AssetBundles::LoadAsync("../Bundles/versions.json")).IsListed());
}

TEST_F(AssetUpdateThreads, ALoadThatAnUpdateOvertakesGivesTheNewAsset) {
    Install({{"late/1.txt", "old"}}, {"late"});
    HoldBundles();
    const Task<AssetHandle> load = AssetBundles::LoadAsync("late/1.txt");
    // Waits until the old bundle's request has arrived, so that the update really overtakes a load
    // under way.
    StepUntil([&] { return !host.TakeRequests(".bundle").empty(); });
    host.StopIntercepting();

    PublishAssets(host.root, 2, {{"late/1.txt", "new"}});
    EXPECT_EQ(Update(), "");
    isHeld = false;
    EXPECT_EQ(TextOf(Await(load)), "new");
    log.Take("A download failed");  // the old bundle's part was swept away
}

TEST_F(AssetUpdateThreads, ProgressIsReportedAndACancelledDownloadIsResumedByAnother) {
    const AssetFiles files{{"late/1.txt", Filler(200'000, 1)}};
    Install(files, {"late"});
    HoldBundles();
    auto download = StartDownload(AssetBundles::BackgroundManifest(), DownloadPriority::Normal);
    // The one bundle is the whole download, so this is also the point at which HoldBundles stops
    // sending.
    const std::int64_t half = download->TotalSize() / 2;
    std::int64_t reported = 0;
    std::int64_t bandwidth = 0;
    download->onProgress.Add([&](const Download& progress) {
        EXPECT_TRUE(MainThread::IsCurrent());
        reported = progress.DownloadedBytes();
        bandwidth = AssetBundles::TotalBandwidth();
    });
    StepUntil([&] { return reported == half; }, 1e-5);
    EXPECT_GT(bandwidth, 0);

    download->Cancel();
    EXPECT_EQ(Finish(download), "User Cancel.");
    Step(2);
    EXPECT_EQ(AssetBundles::TotalBandwidth(), 0);

    host.StopIntercepting();
    download = StartDownload(AssetBundles::BackgroundManifest());
    EXPECT_EQ(Finish(download), "");
    EXPECT_EQ(download->DownloadedBytes(), download->TotalSize());
    // The last request is the resumed one and asks for the missing half only: with 200,100 bytes
    // in total, "bytes=100050-".
    EXPECT_EQ(host.TakeRequests(".bundle").back().range, fmt::format("bytes={}-", half));
    ExpectWhole("1", files);
}

TEST_F(AssetUpdateThreads, ARetryGoesOnUnlessCancelledBetweenTries) {
    Install({{"late/a/1.txt", "one"}, {"late/b/1.txt", "two"}}, {"late"});
    RefuseBundles();
    const auto retried = StartDownload(AssetBundles::BackgroundManifest());
    const auto cancelled = StartDownload(AssetBundles::BackgroundManifest());
    std::stop_source stop;
    cancelled->CancelOn(stop.get_token());
    EXPECT_THAT(Finish(retried), HasSubstr("503"));
    EXPECT_THAT(Finish(cancelled), HasSubstr("503"));
    // One warning for each download, though each has two bundles.
    EXPECT_THAT(log.Take("A download failed"), SizeIs(2));
    host.StopIntercepting();

    // The token is triggered while the download rests between tries, and the Retry that follows
    // must still notice it.
    stop.request_stop();
    cancelled->Retry();
    EXPECT_EQ(Finish(cancelled), "User Cancel.");
    retried->Retry();
    EXPECT_EQ(Finish(retried), "");
    // What was counted during the failed try must not be counted again.
    EXPECT_EQ(retried->DownloadedBytes(), retried->TotalSize());
}

TEST_F(AssetUpdateThreads, HighPriorityPassesNormalAndNoFileIsFetchedTwice) {
    constexpr int kBundles = 12;
    AssetFiles files;
    for (int i = 0; i < kBundles; ++i) files[fmt::format("late/{}/1.txt", i)] = Filler(1000, i);
    Install(files, {"late"});
    HoldBundles();
    const auto slow = StartDownload(AssetBundles::BackgroundManifest(), DownloadPriority::Normal);
    const auto twin = StartDownload(AssetBundles::BackgroundManifest(), DownloadPriority::Normal);
    std::size_t requests = 0;
    // TakeRequests empties the list, so the sum is kept here. Four held answers are then under
    // way.
    StepUntil([&] { return (requests += host.TakeRequests().size()) >= 4; });
    host.StopIntercepting();

    // The last bundle of the manifest would be fetched late by the downloads, so a load that gets
    // it now must have passed them.
    const std::string last = AssetBundles::BackgroundManifest()->Bundles().back().name;
    for (const auto& [path, text] : files) {
        if (BundleName(path) == last) EXPECT_EQ(LoadText(path), text);
    }
    EXPECT_FALSE(slow->Wait().IsDone());

    isHeld = false;
    EXPECT_EQ(Finish(slow), "");
    EXPECT_EQ(Finish(twin), "");
    // Two downloads and a load wanted the same bundles, yet each of the 12 was requested once.
    EXPECT_EQ(requests + host.TakeRequests().size(), kBundles);
}

TEST_F(AssetUpdateThreads, ShuttingDownDoesNotWaitForAStalledServer) {
    Install({{"late/1.txt", "late"}}, {"late"});
    HoldBundles();
    // With an hour's patience, the stall timeout cannot be what ends the transfer.
    AssetBundles::SetStallTimeout(std::chrono::hours(1));
    AssetBundles::LoadAsync("late/1.txt").Forget();
    StepUntil([&] { return !host.TakeRequests().empty(); });

    host.StopIntercepting();
    // `isHeld` is still set, so the restart has to abandon the half-sent answer.
    Restart(host.Url());
    EXPECT_EQ(LoadText("late/1.txt"), "late");
}

}  // namespace
