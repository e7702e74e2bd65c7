/*
 * Loads assets by path and shares them for as long as someone holds them. Load returns a living
 * asset or else passes the bytes from Read to Decode, where the extension picks the loader. A
 * loader may come back to Load through ReadAssetPath, and _loading records that chain so that
 * loops are caught.
 */
#include "engine/base/asset.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/text.h"

namespace Engine {
namespace {

// Assets that name assets are loaded recursively, so the chain is bounded.
constexpr std::size_t kMaxChain = 32;

// Created on first use and never destroyed, so it does not depend on the order in which statics
// are set up or torn down.
std::map<std::string, AssetLoader>& Loaders() {
    static auto& loaders = *new std::map<std::string, AssetLoader>;
    return loaders;
}

std::shared_ptr<Asset> Decode(AssetFile file) {
    // Copied, because the loader takes the file and the name is needed afterwards.
    const std::filesystem::path path = file.path;
    std::shared_ptr<Asset> asset;
    // The lookup is in lowercase, so "A.PNG" finds the loader for ".png", but one registered as
    // ".PNG" is not found.
    if (const auto loader = Loaders().find(ToLower(path.extension().string()));
        loader != Loaders().end()) {
        asset = loader->second(std::move(file));
    } else {
        const auto text = std::make_shared<TextAsset>();
        text->bytes = std::move(file.bytes);
        asset = text;
    }
    if (asset->name.empty()) asset->name = path.stem().string();
    return asset;
}

}  // namespace

void RegisterAssetLoader(const std::string& extension, AssetLoader loader) {
    Loaders()[extension] = std::move(loader);
}

std::shared_ptr<Asset> AssetSource::FindLoaded(const std::string& path) const {
    const auto known = _loaded.find(path);
    return known == _loaded.end() ? nullptr : known->second.lock();
}

std::shared_ptr<Asset> AssetSource::Load(const std::string& path) {
    if (auto asset = FindLoaded(path)) return asset;
    if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
        throw FormatError("{} refers to itself", path);
    }
    // With 32 paths under way, the 33rd is refused.
    if (_loading.size() == kMaxChain) throw FormatError("{} is nested too deep", path);

    _loading.push_back(path);
    try {
        std::shared_ptr<Asset> asset = Decode({path, Read(path), *this});
        // Entered only on success, so a path that failed is read again next time.
        _loaded[path] = asset;
        _loading.pop_back();
        return asset;
    } catch (...) {
        // A path left behind would make its next load look like a loop.
        _loading.pop_back();
        throw;
    }
}

std::shared_ptr<Asset> Detail::ReadAssetPath(const JsonReader& json) {
    const std::string& path = json.Text();
    if (!json.Context().assets) json.Fail("this file cannot refer to assets");
    try {
        return json.Context().assets->Load(path);
    } catch (const std::exception& failure) {
        json.Fail(failure.what());
    }
}

}  // namespace Engine
