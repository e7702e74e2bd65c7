#pragma once

// What the steps of an update yield. See asset_bundles.h for how they fit together.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/download.h"
#include "engine/assets/manifest.h"

namespace Engine {

class BundleManager;
struct Release;

// How a step ended. A failure has been logged already.
struct Outcome {
    bool Succeeded() const { return error.empty(); }

    std::string error;
};

// What the server's versions file says, compared with this device. Copies share their state, and
// every step may be repeated. The steps of a check that failed throw.
class UpdateCheck : public Outcome {
public:
    static constexpr std::int64_t kNothingToUpdate = -1;

    // The bytes of manifests to fetch, which may be 0 although bundles are needed. Negative only if
    // this is the saved version and every foreground bundle is here and sound.
    std::int64_t DownloadSize() const { return _downloadSize; }

    std::shared_ptr<Download> DownloadManifests() const;

    // The bundles that the fetched version needs before the game starts. Known once
    // DownloadManifests has succeeded, and empty until then.
    ManifestPtr ForegroundManifest() const;

    // Makes the fetched version the current one, now and at every later start. Fails, and changes
    // nothing, unless its manifests and foreground bundles have been downloaded.
    Task<Outcome> SaveVersion() const;

private:
    friend class BundleManager;

    const std::shared_ptr<Release>& Fetched() const;

    std::int64_t _downloadSize = 0;
    std::shared_ptr<Release> _fetched;
};

// Which bundles of a manifest are missing or damaged.
class SizeCheck : public Outcome {
public:
    // A bundle that has arrived in part counts whole; its download starts further along.
    std::int64_t MissingBytes() const { return TotalSize(_missing); }

    std::shared_ptr<Download> StartDownload(DownloadPriority priority) const;

private:
    friend class BundleManager;

    std::vector<PinnedFile> _missing;
};

}  // namespace Engine
