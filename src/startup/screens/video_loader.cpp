/*
 * Loads a video clip from the asset bundles and turns a failed load into null, logging which way
 * it failed.
 */
#include "startup/screens/video_loader.h"

#include "engine/assets/asset_bundles.h"
#include "engine/base/log.h"

namespace Quenmar {

using namespace Engine;

Task<std::shared_ptr<VideoClip>> LoadVideoClip(std::string url) {
    const std::string path = "Assets/DynamicRes/" + url;
    const AssetHandle handle = co_await AssetBundles::LoadAsync(path);
    if (auto clip = handle.As<VideoClip>()) co_return clip;

    // A listed path that yields no clip has either failed to load, with any error text logged
    // first, or holds another type.
    if (!handle.IsListed()) {
        Log::Error("LoadAssetAsync Fail, File Not Exists, Path: {}", path);
    } else {
        if (!handle.ErrorText().empty()) Log::Warning("{}", handle.ErrorText());
        Log::Error("LoadAssetAsync Fail, asset.asset Not Is VideoClip, Path: {}", path);
    }
    co_return nullptr;
}

}  // namespace Quenmar
