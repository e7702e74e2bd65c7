/*
 * Hands the steps of an update on to the BundleManager, but throws if the check that they start
 * from has failed. UpdateCheck judges that by whether it holds a Release, SizeCheck by its error
 * text.
 */
#include "engine/assets/update_check.h"

#include "engine/assets/bundle_manager.h"

namespace Engine {

std::shared_ptr<Download> UpdateCheck::DownloadManifests() const {
    return BundleManager::Get().DownloadManifests(Fetched());
}

ManifestPtr UpdateCheck::ForegroundManifest() const {
    return Fetched()->foreground;
}

Task<Outcome> UpdateCheck::SaveVersion() const {
    return BundleManager::Get().Save(Fetched()->versionsFile);
}

// The steps above reach the Release through here, so none of them follows a null pointer.
const std::shared_ptr<Release>& UpdateCheck::Fetched() const {
    if (!_fetched) throw Error("An update cannot go on from a check that has not succeeded");
    return _fetched;
}

std::shared_ptr<Download> SizeCheck::StartDownload(DownloadPriority priority) const {
    if (!Succeeded()) throw Error("A download cannot start from a size check that failed");
    return BundleManager::Get().DownloadBundles(_missing, priority);
}

}  // namespace Engine
