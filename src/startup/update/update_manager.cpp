/*
 * Runs an asset update as a chain of awaited steps: check the versions file, fetch the changed
 * manifests, find out which bundles are lacking, download those and save the version. A failed
 * step comes back as false or an empty optional, which ends the try, and the foreground loop then
 * waits and starts another. Foreground and background updates share Download, which ties a stop
 * token to the operation and may retry it. RuntimeInfo must hold the channel's version before a
 * check, or the call throws.
 */
#include "startup/update/update_manager.h"

#include "engine/assets/asset_bundles.h"
#include "engine/assets/layout.h"
#include "engine/base/scheduler.h"
#include "engine/base/type_registry.h"
#include "engine/host/web_request.h"
#include "startup/context/runtime_info.h"
#include "startup/sdk/sdk_proxy.h"
#include "startup/unless_stopped.h"

namespace Framework {

using namespace Engine;
using utils::SdkProxy;

namespace {

// Both the pause between foreground tries and the wait before a repeated background retry.
constexpr int kRetryMilliseconds = 1000;
constexpr std::chrono::seconds kProbeTimeout{3};

constexpr char kCheckingText[] = "common_code_207";
constexpr char kFetchingManifestsText[] = "common_code_208";
constexpr char kDownloadingText[] = "common_code_209";
constexpr char kFinishedText[] = "common_code_210";

// Turns a record that is not loaded yet into an exception that names its type. The result refers
// into the optional itself, so it must not outlive the record held there.
template <class Record>
const Record& Loaded(const std::optional<Record>& record) {
    if (!record) throw Error("The update needs the {}", TypeName(typeid(Record)));
    return *record;
}

// Folds a failed step into an empty optional, so that callers test for presence and cannot go on
// with a failed result by mistake.
template <class Step>
std::optional<Step> IfSucceeded(Step step) {
    return step.Succeeded() ? std::optional(std::move(step)) : std::nullopt;
}

// The entry component is built on this folder, so here it is only a component, whose switch is read
// by its stored name. Off while there is no entry.
bool EntryUsesInnerNet() {
    const Ref<Component>& entry = RuntimeInfo::EntryComponent;
    if (!entry) return false;
    for (const Field& field : entry->GetKind().info.fields) {
        if (field.name != "UseInnerNet") continue;
        // The cast gives the start of the whole object, whatever base the reference points at. A
        // null result from the field counts as off.
        const bool* useInnerNet = field.As<bool>(dynamic_cast<void*>(entry.Get()));
        return useInnerNet && *useInnerNet;
    }
    return false;
}

}  // namespace

void UpdateManager::Subscribe(const MessageListener& onMessage, const ProgressListener& onProgress,
                              const VersionListener& onVersion) {
    messageListeners.Add(onMessage);
    progressListeners.Add(onProgress);
    versionListeners.Add(onVersion);
}

void UpdateManager::UnSubscribe(const MessageListener& onMessage,
                                const ProgressListener& onProgress,
                                const VersionListener& onVersion) {
    messageListeners.Remove(onMessage);
    progressListeners.Remove(onProgress);
    versionListeners.Remove(onVersion);
}

Task<std::string> UpdateManager::GetDownloadUrl() {
    const std::string& ofChannel = Loaded(RuntimeInfo::ChannelVersion).assetUrl;
    if (!ofChannel.empty()) co_return ofChannel;

    const bool useInner = co_await TryUseInnerUrl();
    // Fetched after the probe, so that no reference to this record is held while the coroutine is
    // suspended.
    const ServerConfig& config = Loaded(RuntimeInfo::ServerUrlConfig);
    co_return useInner ? config.inner_asset_url : config.asset_url;
}

Task<bool> UpdateManager::TryUseInnerUrl() {
    if (!EntryUsesInnerNet()) co_return false;
    // Asks for a real file on the inner server. The short timeout keeps a server out of reach from
    // holding up the choice of address for long.
    const WebRequest probe = co_await WebRequest::Get(
        JoinPath(Loaded(RuntimeInfo::ServerUrlConfig).inner_asset_url, "Android/versions.json"),
        kProbeTimeout);
    co_return !probe.Failed();
}

Task<UpdateManager::Check> UpdateManager::CheckUpdate() {
    const int version = Loaded(RuntimeInfo::ChannelVersion).version;
    // A negative version selects the versions file without a number, so -1 takes that one, while 0
    // and 12 each take a numbered file.
    const std::string file =
        version < 0 ? BundleLayout::kVersionsFile : BundleLayout::NumberedVersionsFile(version);
    co_return IfSucceeded(co_await AssetBundles::CheckForUpdate(AssetBundles::FileUrl(file)));
}

Task<std::pair<bool, UpdateManager::Check>> UpdateManager::LoadVersions(std::stop_token stop) {
    const Check check = co_await UnlessStopped(stop, CheckUpdate());
    // Two early results: a failed check gives false and no check, while a negative size counts as
    // success with nothing to fetch. A size of 0 still goes on to the manifests.
    if (!check || check->DownloadSize() < 0) co_return {check.has_value(), check};
    co_return {co_await Download(check->DownloadManifests(), true, false, stop), check};
}

// Every call of listeners is guarded: one left over from before a restart may well fail, and it
// comes before the patch panel.
Task<> UpdateManager::TryUpdateByCheckUpdate(Check target, std::stop_token stop) {
    OnStart.CallGuarded();
    versionListeners.CallGuarded();
    SdkProxy::TrackEvent(SdkProxy::StartUpdate);

    // The target is passed anew to each try, so a given check is used again, while a check that
    // Attempt made for itself is dropped with the failed try. A stop request leaves the loop by an
    // exception, so the lines below it run on success alone.
    while (!co_await UnlessStopped(stop, Attempt(target, stop))) {
        co_await Delay(kRetryMilliseconds, stop);
    }

    versionListeners.CallGuarded();
    OnFinish.CallGuarded();
    SdkProxy::TrackEvent(SdkProxy::FinishUpdate);
}

// One try from check to saved version. False asks the caller for another try.
Task<bool> UpdateManager::Attempt(Check check, std::stop_token stop) {
    const auto announce = [&](const char* textId) {
        // Tested before the text as well, so that a run already stopped shows the player nothing
        // more.
        ThrowIfStopped(stop);
        ShowMessage(RuntimeInfo::GetLanguageByLandId(textId));
        ThrowIfStopped(stop);  // a listener may have restarted
    };

    announce(kCheckingText);
    if (!check) check = co_await CheckUpdate();
    if (!check) co_return false;
    // Already up to date: the try succeeds without the later texts and without saving a version.
    if (check->DownloadSize() < 0) co_return true;

    announce(kFetchingManifestsText);
    if (!co_await Download(check->DownloadManifests(), true, false, stop)) co_return false;
    const auto size = co_await GetDownloadSize(check->ForegroundManifest());
    if (!size) co_return false;

    announce(kDownloadingText);
    // With nothing lacking no download is started, but the version is still saved below.
    if (size->MissingBytes() > 0) {
        const auto bundles = size->StartDownload(DownloadPriority::High);
        if (!co_await Download(bundles, true, false, stop)) co_return false;
    }

    announce(kFinishedText);
    // Saved last, so that a try that failed in a download has not recorded the new version.
    co_return (co_await check->SaveVersion()).Succeeded();
}

Task<bool> UpdateManager::TryBackgroundUpdate(std::stop_token token, ManifestPtr manifest) {
    const auto size = co_await GetDownloadSize(std::move(manifest));
    if (!size) co_return false;
    if (size->MissingBytes() <= 0) co_return true;
    co_return co_await Download(size->StartDownload(DownloadPriority::Normal), false, true, token);
}

Task<std::optional<SizeCheck>> UpdateManager::GetDownloadSize(ManifestPtr manifest) {
    co_return IfSucceeded(co_await AssetBundles::CheckSize(std::move(manifest)));
}

// Waits for the operation and, with autoRetry, starts it again after a failure. The shared pointer
// is a parameter and so lives in the coroutine's frame, which keeps the operation alive across the
// waits.
Task<bool> UpdateManager::Download(std::shared_ptr<Engine::Download> operation, bool updateProgress,
                                   bool autoRetry, std::stop_token stop) {
    operation->CancelOn(stop);
    if (updateProgress) operation->onProgress.Add(this, &UpdateManager::UpdateProgress);

    // The first retry follows at once.
    for (int wait = 0; !co_await operation->Wait(); wait = kRetryMilliseconds) {
        // A cancelled operation is not retried, even with autoRetry.
        if (!autoRetry || operation->IsCancelled()) co_return false;
        try {
            co_await Delay(wait, stop);
        } catch (const Cancelled&) {
            // A stop during the pause gives the same false as one during the download, so callers
            // see one kind of failure.
            co_return false;
        }
        operation->Retry();
    }
    co_return true;
}

void UpdateManager::UpdateProgress(const Engine::Download& operation) {
    // Listeners get a reference to this one member, which the next report overwrites, so a
    // listener that keeps the figures must copy them.
    progress = {operation.TotalSize(), operation.DownloadedBytes(), AssetBundles::TotalBandwidth()};
    progressListeners.CallGuarded(progress);
}

void UpdateManager::ShowMessage(const std::string& text, bool error) {
    if (error) Log::Debug().E(text);
    messageListeners.CallGuarded(text);
}

}  // namespace Framework
