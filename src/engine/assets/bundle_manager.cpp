/*
 * Takes an update from the check of a versions file, through the manifests and bundles that it
 * pins, to the saved version, and loads assets from the version in use. The coroutines pass disk
 * and network work to the background in lambdas that fill locals, and change the members only
 * after the wait, on the main thread. The checks and LoadAsync await Initialize themselves. Each
 * change of version replaces _source, which is how a load under way notices that it is out of
 * date.
 */
#include "engine/assets/bundle_manager.h"

#include "engine/assets/layout.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/host/application.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

// Never destroyed: the process may exit while downloads run.
std::shared_ptr<BundleManager>& instance = *new std::shared_ptr<BundleManager>;

// Runs `work` in the background; what it throws is logged and becomes the outcome.
Task<Outcome> Attempt(std::string_view what, std::function<void(std::stop_token)> work) {
    // `what` is a view that is read after the wait, so its text must outlive the task, as a
    // literal does.
    try {
        co_await RunInBackground(std::move(work));
        co_return {};
    } catch (const std::exception& failure) {
        Log::Warning("{} failed: {}", what, failure.what());
        co_return {failure.what()};
    }
}

}  // namespace

BundleManager& BundleManager::Get() {
    if (!instance) {
        instance = std::make_shared<BundleManager>();
        Frame::On(Frame::Stage::Shutdown).Add(&Shutdown);
    }
    return *instance;
}

void BundleManager::Shutdown() {
    Frame::On(Frame::Stage::Shutdown).Remove(&Shutdown);
    // The pointer is emptied before the queue is stopped, and the temporary holds the manager
    // until Stop returns. Downloads that captured it may keep it alive for longer.
    std::exchange(instance, {})->_queue->Stop();
}

BundleManager::BundleManager()
    : _store(std::make_shared<BundleStore>(
          Application::PersistentDataPath() / BundleLayout::kDeviceFolder,
          Application::StreamingAssetsPath() / BundleLayout::kDeviceFolder)),
      _queue(std::make_shared<DownloadQueue>(_store)) {}

Task<> BundleManager::Initialize() {
    if (!_opening) _opening = Open();
    return *_opening;
}

// Damage to either is no reason to stop: the next update brings what is lacking.
Task<> BundleManager::Open() {
    // Starts from the empty manifest, so a package that cannot be read still leaves RenewSource
    // something to use.
    ManifestPtr inner = _inner;
    Release saved;
    co_await Attempt("Opening the packaged assets", [&](auto) { inner = _store->OpenPackage(); });
    co_await Attempt("Opening the saved version", [&](auto) { saved = _store->OpenSaved(); });
    _inner = std::move(inner);
    _current = std::move(saved);
    RenewSource();
}

Task<UpdateCheck> BundleManager::CheckForUpdate(std::string url) {
    co_await Initialize();
    // Copies, since the work below runs on another thread while _current may be replaced on this
    // one.
    const AssetServer server = _queue->server;
    const Release current = _current;
    UpdateCheck check;
    const Outcome outcome = co_await Attempt("The update check", [&](const std::stop_token& stop) {
        const Bytes file = server.FetchVersionsFile(url, stop);
        const Versions versions = _store->Verify(file, url);
        const bool isCurrent = file == current.versionsFile;
        check._downloadSize = TotalSize(_store->Missing(versions.ManifestFiles(), stop));
        // Having both manifests is not enough: with the same versions file but one foreground
        // bundle gone, the size stays 0 and does not become kNothingToUpdate.
        if (isCurrent && check._downloadSize == 0 &&
            _store->Missing(current.foreground->Bundles(), stop).empty()) {
            check._downloadSize = UpdateCheck::kNothingToUpdate;
            _store->MakeRoomFor(current);  // the last update may have been killed as it tidied up
        }
        check._fetched = std::make_shared<Release>(isCurrent ? current : Release{file, versions});
    });
    check.error = outcome.error;
    co_return check;
}

Task<SizeCheck> BundleManager::CheckSize(ManifestPtr manifest) {
    if (!manifest) throw ArgumentError("A size check needs a manifest");
    co_await Initialize();
    SizeCheck check;
    const Outcome outcome = co_await Attempt("The size check", [&](const std::stop_token& stop) {
        check._missing = _store->Missing(manifest->Bundles(), stop);
    });
    check.error = outcome.error;
    co_return check;
}

std::shared_ptr<Download> BundleManager::DownloadManifests(
    const std::shared_ptr<Release>& fetched) {
    return Download::Start(
        _queue, fetched->versions.ManifestFiles(), DownloadPriority::High,
        [self = shared_from_this(), fetched] { return self->ReadManifests(fetched); });
}

// Assigns through the shared pointer, so whoever holds `fetched` sees the manifests once this
// ends. ReadRelease comes before MakeRoomFor, so manifests that cannot be read cause no file to be
// removed.
Task<> BundleManager::ReadManifests(std::shared_ptr<Release> fetched) {
    *fetched = co_await RunInBackground([this, file = fetched->versionsFile](std::stop_token) {
        Release release = _store->ReadRelease(file);
        _store->MakeRoomFor(release);
        return release;
    });
}

std::shared_ptr<Download> BundleManager::DownloadBundles(const std::vector<PinnedFile>& bundles,
                                                         DownloadPriority priority) {
    return Download::Start(_queue, bundles, priority,
                           [self = shared_from_this()] { return self->ForgetStandIns(); });
}

// The bundle that a packaged copy stood in for may have just arrived.
Task<> BundleManager::ForgetStandIns() {
    if (_source->HasUsedStandIn()) RenewSource();
    co_return;
}

Task<Outcome> BundleManager::Save(Bytes versionsFile) {
    // One at a time, so that the version in use is the one on the disk.
    while (std::exchange(_isSaving, true)) co_await NextFrame();
    Release release;
    const Outcome outcome =
        co_await Attempt("Saving the version", [&](const std::stop_token& stop) {
            release = _store->ReadRelease(versionsFile);
            _store->Save(release, stop);
        });
    // Reached after a failure too, since Attempt turns exceptions into an outcome; otherwise later
    // saves would wait for ever.
    _isSaving = false;
    if (outcome.Succeeded()) {
        _current = std::move(release);
        RenewSource();
    }
    co_return outcome;
}

Task<AssetHandle> BundleManager::LoadAsync(std::string path) {
    co_await Initialize();
    // Goes round again when Save or ForgetStandIns has replaced _source during Gather; the local
    // pointer keeps the old source alive until then. Lists is asked each time because a new
    // version may have dropped the path.
    while (Lists(path)) {
        const std::shared_ptr<BundleSource> source = _source;
        BundleSource::Loading loading = source->Plan(path);
        if (!loading.files.empty()) co_await Gather(*source, loading);
        // If an update came between, what was read is out of date.
        if (source == _source) co_return source->Decode(std::move(loading));
    }
    co_return AssetHandle::NotListed(path);
}

Task<> BundleManager::Gather(const BundleSource& source, BundleSource::Loading& loading) {
    const auto read = [&](std::stop_token) { return source.ReadFiles(loading); };
    const std::vector<PinnedFile> lacking = co_await RunInBackground(read);
    // Nothing can be fetched without a server address, and if the source was replaced, LoadAsync
    // will discard this result anyway.
    if (lacking.empty() || _queue->server.baseUrl.empty() || &source != _source.get()) co_return;

    // Even a download that fails may have brought some of them.
    co_await DownloadBundles(lacking, DownloadPriority::High)->Wait();
    co_await RunInBackground(read);
}

// Blocks on the disk and starts no download: it passes no planned files, so Read fetches each one
// as it is decoded.
AssetHandle BundleManager::Load(const std::string& path) {
    if (!_source) return AssetHandle::Failed("The asset bundles have not been initialised");
    return Lists(path) ? _source->Decode({path}) : AssetHandle::NotListed(path);
}

void BundleManager::RenewSource() {
    _source = std::make_shared<BundleSource>(_store, _current.main, _inner);
}

}  // namespace Engine
