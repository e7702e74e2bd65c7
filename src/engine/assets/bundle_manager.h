#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle_source.h"
#include "engine/assets/download_queue.h"
#include "engine/assets/update_check.h"

namespace Engine {

// The state behind asset_bundles.h, which says what each operation does: the current version, and
// the order in which the store, the queue and the source are called. It lives on the main thread
// and sends all that touches the disk elsewhere.
class BundleManager : public std::enable_shared_from_this<BundleManager> {
public:
    // Made at the first call, and dropped when the engine shuts down.
    static BundleManager& Get();

    BundleManager();

    Task<> Initialize();

    DownloadQueue& Queue() const { return *_queue; }
    const Release& Current() const { return _current; }
    const ManifestPtr& Inner() const { return _inner; }
    bool Lists(const std::string& path) const { return _source && _source->Lists(path); }

    Task<UpdateCheck> CheckForUpdate(std::string url);
    Task<SizeCheck> CheckSize(ManifestPtr manifest);
    std::shared_ptr<Download> DownloadManifests(const std::shared_ptr<Release>& fetched);
    std::shared_ptr<Download> DownloadBundles(const std::vector<PinnedFile>& bundles,
                                              DownloadPriority priority);
    Task<Outcome> Save(Bytes versionsFile);

    Task<AssetHandle> LoadAsync(std::string path);
    AssetHandle Load(const std::string& path);

private:
    static void Shutdown();

    Task<> Open();
    Task<> ReadManifests(std::shared_ptr<Release> fetched);
    Task<> ForgetStandIns();
    Task<> Gather(const BundleSource& source, BundleSource::Loading& loading);
    void RenewSource();

    const std::shared_ptr<BundleStore> _store;
    const std::shared_ptr<DownloadQueue> _queue;
    std::optional<Task<>> _opening;
    ManifestPtr _inner = std::make_shared<Manifest>();
    Release _current;
    std::shared_ptr<BundleSource> _source;  // null until initialised
    bool _isSaving = false;
};

}  // namespace Engine
