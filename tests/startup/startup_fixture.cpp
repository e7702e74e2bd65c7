#include "startup/startup_fixture.h"

#include "engine/base/files.h"
#include "engine/host/application.h"
#include "startup/game_code/aot_metadata_loader.h"
#include "startup/register_types.h"
#include "support/media_files.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr char kEntryFields[] = R"(
    "loadingComponentSlot": "LoadingSlot", "SplashSlot": "SplashSlot", "innerSplash": "Splash",
    "innerLoadingComponent": "Loading", "innerMessageBoxDialog": "Box", "reviewStaticBG": "Review")";

constexpr char kBuiltInScreens[] = R"([
  {"name": "LoadingSlot", "rect": {}},
  {"name": "SplashSlot", "rect": {}},
  {"name": "Review", "active": false, "rect": {}},
  {"name": "Splash", "active": false, "rect": {}},
  {"name": "Loading", "active": false, "rect": {},
   "components": [{"type": "Framework::Loading", "rawImage": "Video", "bottom": "Patch",
                   "progress": "Patch/Bar", "message": "Patch/Message", "progressTip": "Patch/Size",
                   "version": "Patch/Version"}],
   "children": [
     {"name": "Video", "rect": {}, "components": [{"type": "RawImage"}]},
     {"name": "Patch", "active": false, "rect": {}, "children": [
       {"name": "Bar", "rect": {}, "components": [{"type": "Slider"}]},
       {"name": "Message", "rect": {}, "components": [{"type": "Text"}]},
       {"name": "Size", "rect": {}, "components": [{"type": "Text"}]},
       {"name": "Version", "rect": {}, "components": [{"type": "Text"}]}]}]},
  {"name": "Box", "active": false, "rect": {},
   "components": [{"type": "Framework::utils::MessageBoxDialog", "MessageText": "Message",
                   "ConfirmButton": "Confirm", "CancelButton": "Cancel", "CloseButton": "Close"}],
   "children": [
     {"name": "Message", "rect": {}, "components": [{"type": "Text"}]},
     {"name": "Confirm", "rect": {"anchoredPosition": [-150, -200], "sizeDelta": [100, 50]},
      "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "Cancel", "rect": {"anchoredPosition": [150, -200], "sizeDelta": [100, 50]},
      "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "Close", "rect": {"anchoredPosition": [150, 200], "sizeDelta": [50, 50]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]}
])";

constexpr char kLanguage[] = R"json({
  "common_code_112": "Loading (", "common_code_207": "Checking", "common_code_208": "Listing",
  "common_code_209": "Fetching", "common_code_210": "Ready", "common_code_211": "No network",
  "common_code_212": "Bad answer", "number": 7})json";

}  // namespace

std::string GameImage(int edition) {
    return std::string(
        AsText(ReadFile(fmt::format("{}/test_game_{}.so", LIBRARY_FOLDER, edition))));
}

std::string DamagedVideo() {
    std::string video = MediaFile("colors.mp4");
    const std::size_t box = video.find("mdat") - 4;
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(video[box + index]); };
    const std::size_t size = byte(2) << 8 | byte(3);
    constexpr std::size_t kLastPictures = 60;  // bytes
    return video.replace(box + size - kLastPictures, kLastPictures, kLastPictures, '\xFF');
}

StartupTest::StartupTest() {
    Application::Start({package.Path(), data.Path(), "1.7.2"});
    Quenmar::RegisterStartupTypes();

    package.Write("cfg.txt", fmt::format(R"({{"platform_url": "{}", "asset_url": "{}",
        "sub_channel_id": 12, "app_id": null, "later": [1]}})",
                                         platform.Url(), assets.Url()));
    package.Write("Config/language.txt", kLanguage);

    AssetFiles metadata;
    for (const char* name : Framework::AotMetadataLoader::aotDllList) {
        metadata[name] = fmt::format(R"({{"format": 1, "assembly": "{}"}})", name);
    }
    package.Write("aotassembly", BundleOf(metadata));

    packaged[kVideos + "entry.mp4"] = packaged[kVideos + "loop.mp4"] = MediaFile("colors.mp4");
    Publish(1, 1);
}

void StartupTest::TearDown() {
    UiTest::TearDown();
    log.Take("Not Found Class com.qovn.proxy.Manager");
}

void StartupTest::Publish(int version, int edition, AssetFiles more) const {
    more.insert(packaged.begin(), packaged.end());
    if (edition > 0) more.emplace(kModulePath, GameImage(edition));
    PublishAssets(assets.root, version, more);
}

void StartupTest::Launch(const std::string& fields) {
    PackageAssets(package, packaged);
    entry = BuildUi(fmt::format(R"({{"name": "Entry", "rect": {{}}, "children": {},
        "components": [{{"type": "GameEntry", {} {}}}]}})",
                                kBuiltInScreens, fields, kEntryFields))
                ->GetComponent<GameEntry>();
}

std::string StartupTest::AwaitEntry() {
    StepUntil([&] { return log.Contains("entered edition"); });
    const auto lines = log.Take("entered edition");
    EXPECT_EQ(lines.size(), 1u);
    return lines.front().text;
}

void StartupTest::AwaitError(const std::string& part) {
    StepUntil([&] { return log.Contains(part); });
    log.ExpectError(part);
}

void StartupTest::Linger() {
    int frames = 400;
    StepUntil([&] { return --frames == 0; });
}

SceneObject& StartupTest::Find(const std::string& path) const {
    return entry->GetTransform().Find(path)->Owner();
}

std::string StartupTest::TextOf(const std::string& path) const {
    return Find(path).GetComponent<Text>()->GetText();
}

}  // namespace Testing
