// What the player sees of the chain: the splash, the loading screen and what comes with them.

#include <algorithm>

#include "core/global_config.h"
#include "core/utils/utility.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/scheduler.h"
#include "engine/scene/template.h"
#include "startup/context/runtime_info.h"
#include "startup/entry/game_entry.h"
#include "startup/unless_stopped.h"

using namespace Engine;
using Framework::UnlessStopped;

namespace {

constexpr int kFirstSplashChannel = 101;
constexpr int kLastSplashChannel = 105;
constexpr int kLeastSplashMilliseconds = 1000;

std::string ScreenPath(std::string_view file) {
    using namespace Config::GlobalConfig;
    return JoinPath(JoinPath(DynamicResPrePath, UIPrefabPath), file);
}

}  // namespace

Task<> GameEntry::ShowScreens(std::stop_token stop) {
    co_await UnlessStopped(stop, ShowSplash());
    co_await UnlessStopped(
        stop, WhenAll(LoadSymbolText(), ShowLoading(), Delay(kLeastSplashMilliseconds)));
    if (Splash) Splash->SetActive(false);

    const ChannelVersion channel = *RuntimeInfo::ChannelVersion;
    if (channel.inReview) {
        LoadingComponent->Owner().SetActive(true);
        reviewStaticBG->SetActive(true);
        _showsReview = true;
        co_return;
    }

    // The review may have ended since the chain before, whose background would hide the videos.
    if (std::exchange(_showsReview, false) && reviewStaticBG) reviewStaticBG->SetActive(false);
    co_await UnlessStopped(stop, LoadingComponent->ReadyShowEntryAni(channel.CId));
    co_await UnlessStopped(stop, LoadingComponent->ShowEntryAni());
}

Task<> GameEntry::ShowSplash() {
    const int channel = RuntimeInfo::ChannelVersion.value().CId;
    if (channel < kFirstSplashChannel || channel > kLastSplashChannel) co_return;

    const std::string path = ScreenPath("SplashV1.prefab");
    if (innerSplash && !AssetBundles::Lists(path)) {
        Splash = innerSplash;
        Splash->SetActive(true);
    } else {
        Splash = co_await LoadPrefab(path, SplashSlot);
    }
}

Task<> GameEntry::ShowLoading() {
    const std::string path = ScreenPath("GameEntryLoadingNew.prefab");
    if (innerLoadingComponent && !AssetBundles::Lists(path)) {
        LoadingComponent = innerLoadingComponent;
        co_return;
    }

    const Ref<SceneObject> screen = co_await LoadPrefab(path, loadingComponentSlot);
    const auto loading = screen ? screen->GetComponent<Framework::Loading>() : nullptr;
    if (loading) {
        LoadingComponent = loading;
        // A chain before this one may have left it up.
        if (innerLoadingComponent) innerLoadingComponent->Owner().SetActive(false);
        co_return;
    }

    // The screen is loaded before the update that could mend it, so ending the chain here would
    // strand the install for good.
    const Error failure("{} gives no loading screen", path);
    if (!innerLoadingComponent) throw Error(failure);
    Framework::Log::Startup().Exception(failure);
    DestroyImmediate(screen);
    LoadingComponent = innerLoadingComponent;
}

Task<> GameEntry::LoadSymbolText() {
    if (symbolTextInitor) co_return;
    symbolTextInitor = co_await LoadPrefab(ScreenPath("SymbolTextInit.prefab"), {});
    if (symbolTextInitor) symbolTextInitor->KeepAcrossScenes();
}

Task<Ref<SceneObject>> GameEntry::LoadPrefab(std::string path, Ref<Transform> parent) {
    std::ranges::replace(path, '\\', '/');
    const AssetHandle handle =
        co_await UnlessStopped(_chain.get_token(), AssetBundles::LoadAsync(path));

    const auto prefab = handle.As<Template>();
    if (!prefab) {
        if (handle.IsListed() && !handle.ErrorText().empty()) {
            Framework::Log::Startup().W(handle.ErrorText());
        }
        co_return nullptr;
    }
    const Ref<SceneObject> object = Instantiate(*prefab, parent);
    if (object) handle.BindTo(*object);
    co_return object;
}

void GameEntry::TearDownScreens() {
    // The built-in screens outlive this, and must not be left as an interrupted chain had them.
    if (Splash) Splash->SetActive(false);
    if (LoadingComponent) LoadingComponent->HideAutoPatch();

    Framework::Utility::DestroyObject(symbolTextInitor, true);
    for (const Ref<RectTransform>& slot : {SplashSlot, loadingComponentSlot}) {
        if (slot) Framework::Utility::DestroyAllChild(*slot, true);
    }
    symbolTextInitor = nullptr;
    Splash = nullptr;
    LoadingComponent = nullptr;
}
