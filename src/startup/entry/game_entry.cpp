// The chain itself. Its screens are in game_entry_screens.cpp.

#include "startup/entry/game_entry.h"

#include <algorithm>

#include "core/logs/log_handler.h"
#include "core/utils/utility.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/scheduler.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "engine/scene/template.h"
#include "startup/context/runtime_info.h"
#include "startup/game_code/aot_metadata_loader.h"
#include "startup/game_code/global_script.h"
#include "startup/sdk/sdk_proxy.h"
#include "startup/unless_stopped.h"

using namespace Engine;
using Framework::UnlessStopped;
using Framework::UpdateManager;
using Framework::utils::SdkProxy;

namespace {

constexpr int kMaxFrameRate = 120;
constexpr int kRetryMilliseconds = 300;
constexpr int kRestartMilliseconds = 100;

constexpr char kGameAssemblyPath[] = "ReleaseAssembly/Hotfix_dll.bytes";

void LogUnobserved(std::exception_ptr failure) {
    Framework::Log::System().E(MessageOf(failure) + '\n' + TraceOf(failure));
}

std::string TextFor(RuntimeInfo::ErrorType error) {
    using RuntimeInfo::GetLanguageByLandId;
    if (error == RuntimeInfo::ErrorType::NETWORK) return GetLanguageByLandId("common_code_211");
    return fmt::format("{0}({1})", GetLanguageByLandId("common_code_212"),
                       Framework::Utility::AppVersion());
}

}  // namespace

void GameEntry::Describe(Fields<GameEntry>& fields) {
    fields.Add("UseInnerNet", &GameEntry::UseInnerNet);
    fields.Add("UseGM", &GameEntry::UseGM);
    fields.Add("UseSdk", &GameEntry::UseSdk);
    fields.Add("FrameRate", &GameEntry::FrameRate);
    fields.Add("DeletePrefs", &GameEntry::DeletePrefs);
    fields.Add("loadingComponentSlot", &GameEntry::loadingComponentSlot);
    fields.Add("SplashSlot", &GameEntry::SplashSlot);
    fields.Add("UseSafeArea", &GameEntry::UseSafeArea);
    fields.Add("UseDebug", &GameEntry::UseDebug);
    fields.Add("innerSplash", &GameEntry::innerSplash);
    fields.Add("innerLoadingComponent", &GameEntry::innerLoadingComponent);
    fields.Add("innerMessageBoxDialog", &GameEntry::innerMessageBoxDialog);
    fields.Add("reviewStaticBG", &GameEntry::reviewStaticBG);
}

void GameEntry::OnCreated() {
    UnobservedTaskFailure().Remove(&LogUnobserved);  // an earlier entry scene may have added it
    UnobservedTaskFailure().Add(&LogUnobserved);
    instance = this;
    RuntimeInfo::EntryComponent = *this;
    UseDebug = UseDebug && Application::kIsEditor;
    LoadingComponent = innerLoadingComponent;
    MessageBoxDialog = innerMessageBoxDialog;

    Framework::Log::Startup().I("-------启动游戏------- ");
    if (DeletePrefs) Preferences::DeleteAll();
    SdkProxy::TrackEvent(SdkProxy::OpenGame);

    RuntimeInfo::NeverSleep(true);
    Application::Settings& settings = Application::GetSettings();
    settings.backgroundLoadingPriority = Application::LoadingPriority::Low;
    settings.runInBackground = true;
    settings.targetFrameRate = std::clamp(FrameRate, 1, kMaxFrameRate);
    UseSafeArea = true;

    // The game code may update later on, when the loading screen is long gone.
    updateManager = UpdateManager::Instance();
    updateManager->OnStart.Add(this, [this] {
        if (LoadingComponent) LoadingComponent->ShowAutoPatch();
    });
    updateManager->OnFinish.Add(this, [this] {
        if (LoadingComponent) LoadingComponent->HideAutoPatch();
    });
}

void GameEntry::OnStarted() {
    LoadDebugTool();
    Startup().Forget();
}

void GameEntry::OnDestroyed() {
    _chain.request_stop();
    USingleton::OnDestroyed();
}

void GameEntry::ReStart() {
    const std::stop_token stop = BeginChain();
    TearDownScreens();
    StartupSoon(stop).Forget();
}

std::stop_token GameEntry::BeginChain() {
    std::exchange(_chain, {}).request_stop();
    std::stop_token stop = _chain.get_token();
    // Nobody is left to act on the old chain's question.
    if (const auto box = std::exchange(_awaitedBox, nullptr)) box->Close();
    return stop;
}

Task<> GameEntry::StartupSoon(std::stop_token stop) {
    co_await Delay(kRestartMilliseconds, stop);
    co_await Startup();
}

Task<bool> GameEntry::Prepare(std::stop_token stop) {
    if (!co_await UnlessStopped(stop, RuntimeInfo::LoadPlatformConfig())) co_return false;
    if (!co_await UnlessStopped(stop, RuntimeInfo::LoadLanguageConfig())) co_return false;
    if (!co_await LoadChannelVersion()) co_return false;

    AssetBundles::SetDownloadUrl(co_await UnlessStopped(stop, UpdateManager::GetDownloadUrl()));
    SdkProxy::SetRechargeUrl(RuntimeInfo::ChannelVersion->rechargeCbUrl);
    co_await UnlessStopped(stop, AssetBundles::Initialize());
    co_return true;
}

Task<> GameEntry::Startup() {
    const std::stop_token stop = BeginChain();
    if (!_isPrepared) _isPrepared = co_await Prepare(stop);
    if (!_isPrepared) co_return;

    const UpdateCheck check = co_await FindVersion(stop);
    co_await ShowScreens(stop);
    co_await UnlessStopped(stop, updateManager->TryUpdateByCheckUpdate(check, stop));

    const auto bytes = co_await UnlessStopped(stop, GlobalScript::LoadBytes(kGameAssemblyPath));
    co_await UnlessStopped(stop, Framework::AotMetadataLoader::LoadMetadataForAOTAssembly());
    LoadAssemblyAsDll(bytes ? ByteView(*bytes) : ByteView());
}

Task<UpdateCheck> GameEntry::FindVersion(std::stop_token stop) {
    while (true) {
        co_await LoadChannelVersion();
        const auto loaded = co_await UnlessStopped(stop, updateManager->LoadVersions(stop));
        if (loaded.first) co_return *loaded.second;
        co_await Delay(kRetryMilliseconds, stop);
    }
}

Task<bool> GameEntry::LoadChannelVersion() {
    const std::stop_token stop = _chain.get_token();
    while (true) {
        const RuntimeInfo::ErrorType error =
            co_await UnlessStopped(stop, RuntimeInfo::GetChannelVersionWithErrorCode());
        if (error == RuntimeInfo::ErrorType::NONE) co_return true;

        // The game may have put a box of its own there, which went with its screens.
        if (!MessageBoxDialog) MessageBoxDialog = innerMessageBoxDialog;
        _awaitedBox = MessageBoxDialog;
        co_await UnlessStopped(stop, MessageBoxDialog->Tip(TextFor(error)));
        _awaitedBox = nullptr;
        co_await Delay(kRetryMilliseconds, stop);
    }
}

// The console in it listens to the log by itself.
void GameEntry::LoadDebugTool() {
    Framework::Logs::LogHandler::IsGM = UseGM;
    if (!UseGM) return;

    const auto console = Resources::Load<Template>("DebugTool");
    if (!console) throw Error("UseGM is set, but the package has no resource \"DebugTool\"");
    const Ref<SceneObject> object = Instantiate(*console);
    object->name = "DebugTool";
    object->KeepAcrossScenes();
}

void GameEntry::LoadAssemblyAsDll(ByteView bytes) {
    const auto assembly = GameModule::Load(bytes);
    GlobalScript::Init(assembly, assembly->Types());

    const ModuleType* context = assembly->FindType("GameAppContext");
    if (!context) throw Error("The game module has no type GameAppContext");
    if (const auto* entry = context->Find(ModuleMember::Kind::StaticMethod, "Startup")) {
        entry->Invoke();
    }
}
