#pragma once

// Asset bundles: the game's content, kept up to date from a server and loaded by path.
//
// A signed versions file pins two manifests, and they pin the bundles: those needed before the game
// starts (foreground) and the rest (background). Files are named by their content, so a new version
// is laid down beside the old one and disturbs nothing; saving it replaces one small file. Whenever
// the process dies, the next start finds one version whole, and keeps what had arrived of the next.
// Until a version lists them, the assets in the package (the inner manifest) serve.
//
// An update, each step of which may fail and be repeated:
//
//     const UpdateCheck check = co_await CheckForUpdate(FileUrl("versions.json"));
//     if (!check.Succeeded()) co_return false;
//     if (check.DownloadSize() < 0) co_return true;
//     if (!co_await check.DownloadManifests()->Wait()) co_return false;
//
//     const SizeCheck size = co_await CheckSize(check.ForegroundManifest());
//     if (!size.Succeeded()) co_return false;
//     if (!co_await size.StartDownload(DownloadPriority::High)->Wait()) co_return false;
//     co_return (co_await check.SaveVersion()).Succeeded();
//
// A load:
//
//     const AssetHandle handle = co_await LoadAsync("Assets/DynamicRes/Prefabs/Shop.prefab");
//     if (const auto shop = handle.As<Template>()) handle.BindTo(*Instantiate(*shop));
//
// Main thread only; the network, the disk and hashing are left to others. A fault of the server or
// the disk is never thrown: it is the result's error text. The formats are described in
// docs/formats/bundles.md.

#include <chrono>
#include <string>
#include <string_view>

#include "engine/assets/asset_handle.h"
#include "engine/assets/update_check.h"

namespace Engine::AssetBundles {

// Reads the package and the saved version, once however often it is called. Needs no server.
Task<> Initialize();

// The asset server's base URL. While it is empty, loads fetch nothing.
const std::string& DownloadUrl();
void SetDownloadUrl(std::string url);

// The full URL of a file on the asset server.
std::string FileUrl(std::string_view name);

// How long a transfer may go without data before it fails.
void SetStallTimeout(std::chrono::seconds timeout);

// Those of the saved version, and empty while there is none. Main is the other two together.
const std::string& VersionLabel();
ManifestPtr MainManifest();
ManifestPtr ForegroundManifest();
ManifestPtr BackgroundManifest();

// The assets in the package.
ManifestPtr InnerManifest();

// Whether the saved version or the package has this asset.
bool Lists(const std::string& path);

// `url` is the full URL of a versions file.
Task<UpdateCheck> CheckForUpdate(std::string url);
Task<SizeCheck> CheckSize(ManifestPtr manifest);

// Bytes per second, over all downloads.
std::int64_t TotalBandwidth();

// Loads an asset and those that it names. A bundle that is missing or damaged is fetched first; if
// that fails, the packaged copy serves where there is one.
Task<AssetHandle> LoadAsync(std::string path);

// The same inside this call, which therefore reads the disk and fetches nothing.
AssetHandle Load(const std::string& path);

}  // namespace Engine::AssetBundles
