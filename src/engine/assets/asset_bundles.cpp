#include "engine/assets/asset_bundles.h"

#include "engine/assets/bundle_manager.h"

namespace Engine::AssetBundles {

Task<> Initialize() {
    return BundleManager::Get().Initialize();
}

const std::string& DownloadUrl() {
    return BundleManager::Get().Queue().server.baseUrl;
}

void SetDownloadUrl(std::string url) {
    BundleManager::Get().Queue().server.baseUrl = std::move(url);
}

std::string FileUrl(std::string_view name) {
    return BundleManager::Get().Queue().server.FileUrl(name);
}

void SetStallTimeout(std::chrono::seconds timeout) {
    BundleManager::Get().Queue().server.stallTimeout = timeout;
}

const std::string& VersionLabel() {
    return BundleManager::Get().Current().versions.label;
}

ManifestPtr MainManifest() {
    return BundleManager::Get().Current().main;
}

ManifestPtr ForegroundManifest() {
    return BundleManager::Get().Current().foreground;
}

ManifestPtr BackgroundManifest() {
    return BundleManager::Get().Current().background;
}

ManifestPtr InnerManifest() {
    return BundleManager::Get().Inner();
}

bool Lists(const std::string& path) {
    return BundleManager::Get().Lists(path);
}

Task<UpdateCheck> CheckForUpdate(std::string url) {
    return BundleManager::Get().CheckForUpdate(std::move(url));
}

Task<SizeCheck> CheckSize(ManifestPtr manifest) {
    return BundleManager::Get().CheckSize(std::move(manifest));
}

std::int64_t TotalBandwidth() {
    return BundleManager::Get().Queue().BytesPerSecond();
}

Task<AssetHandle> LoadAsync(std::string path) {
    return BundleManager::Get().LoadAsync(std::move(path));
}

AssetHandle Load(const std::string& path) {
    return BundleManager::Get().Load(path);
}

}  // namespace Engine::AssetBundles
