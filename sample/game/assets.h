#pragma once

#include <memory>
#include <string>

#include "core/global_config.h"
#include "engine/assets/asset_bundles.h"

namespace Sample {

// By its path below Assets/DynamicRes. Start-up has fetched all of the sample's content, so this
// need not wait. Throws if there is no such asset.
template <class T>
std::shared_ptr<T> LoadAsset(const std::string& path) {
    const Engine::AssetHandle handle = Engine::AssetBundles::Load(
        fmt::format("{}/{}", Config::GlobalConfig::DynamicResPrePath, path));
    if (auto asset = handle.As<T>()) return asset;
    throw Engine::Error("{} cannot be loaded. {}", path, handle.ErrorText());
}

}  // namespace Sample
