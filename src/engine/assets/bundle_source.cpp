/*
 * Finds an asset with everything it needs, reads each file from the best copy on the device and
 * decodes them. Plan collects the names, ReadFiles fills in the bytes, and Decode lends them to
 * the inherited Load, which gets them through Read. Read goes to the disk itself for what was not
 * planned, so Decode also works alone.
 */
#include "engine/assets/bundle_source.h"

#include "engine/base/log.h"

namespace Engine {

BundleSource::BundleSource(std::shared_ptr<BundleStore> store, ManifestPtr main, ManifestPtr inner)
    : _store(std::move(store)), _main(std::move(main)), _inner(std::move(inner)) {}

BundleSource::Loading BundleSource::Plan(const std::string& path) const {
    Loading loading{path};
    // try_emplace keeps shared or circular needs from looping: if a needs b and c, and b needs c,
    // the second visit to c adds nothing.
    for (std::vector<std::string> open{path}; !open.empty();) {
        const std::string next = std::move(open.back());
        open.pop_back();
        if (auto asset = FindLoaded(next)) {
            loading.inUse.push_back(std::move(asset));
        } else if (loading.files.try_emplace(next).second) {
            // Which of the two copies will serve is not known until they are read.
            for (const Manifest::Entry* entry : {_main->Find(next), _inner->Find(next)}) {
                if (entry) open.insert(open.end(), entry->needs.begin(), entry->needs.end());
            }
        }
    }
    return loading;
}

std::vector<PinnedFile> BundleSource::ReadFiles(Loading& loading) const {
    const auto isSound = [](const File& file) { return file.bytes && !file.isStandIn; };
    Manifest lacking;
    for (auto& [path, file] : loading.files) {
        if (!isSound(file)) file = ReadBestCopy(path);
        const Manifest::Entry* entry = _main->Find(path);
        // An asset that only the package lists has no entry in _main to download, so it is not
        // reported.
        if (entry && !isSound(file)) lacking.assets.emplace(path, *entry);
    }
    return lacking.Bundles();
}

AssetHandle BundleSource::Decode(Loading loading) {
    AssetHandle handle;
    // Swapped back below even after a failure, so _atHand is left as it was found.
    _atHand.swap(loading.files);
    try {
        handle = AssetHandle(Load(loading.path));
    } catch (const std::exception& failure) {
        handle = AssetHandle::Failed(failure.what());
    }
    _atHand.swap(loading.files);
    return handle;
}

Bytes BundleSource::Read(const std::string& path) {
    if (!Lists(path)) throw Error(AssetHandle::NotListed(path).ErrorText());

    auto planned = _atHand.extract(path);
    File file = planned ? std::move(planned.mapped()) : ReadBestCopy(path);
    if (!file.bytes) throw Error("The bundle that holds {} is missing or damaged", path);
    if (file.isStandIn) {
        _hasUsedStandIn = true;
        Log::Warning("The bundle that holds {} is missing or damaged: using the packaged copy",
                     path);
    }
    return *std::move(file.bytes);
}

BundleSource::File BundleSource::ReadBestCopy(const std::string& path) const {
    const Manifest::Entry* listed = _main->Find(path);
    if (listed) {
        if (auto bytes = _store->ReadAsset(*listed)) return {std::move(bytes)};
    }
    const Manifest::Entry* packaged = _inner->Find(path);
    if (!packaged) return {};
    // Equal content makes the packaged copy as good as the listed one, so it causes no warning and
    // no download.
    return {_store->ReadAsset(*packaged), listed && listed->content != packaged->content};
}

}  // namespace Engine
