#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/bundle_store.h"

namespace Engine {

// The assets of one version, over the packaged ones. A new version gets a new source, so nothing
// that was loaded before an update is given out after it.
//
// A load has three steps, so that the slow one can run on another thread: Plan, ReadFiles, Decode.
class BundleSource final : public AssetSource {
public:
    struct File {
        std::optional<Bytes> bytes;
        bool isStandIn = false;  // the packaged copy, for want of the listed one
    };

    // An asset and all that it names, directly or not.
    struct Loading {
        std::string path;
        std::map<std::string, File> files;          // those to be decoded
        std::vector<std::shared_ptr<Asset>> inUse;  // those loaded already, held so they stay so
    };

    BundleSource(std::shared_ptr<BundleStore> store, ManifestPtr main, ManifestPtr inner);

    bool Lists(const std::string& path) const { return _main->Find(path) || _inner->Find(path); }

    Loading Plan(const std::string& path) const;

    // Reads the files that are lacking or stand-ins, and returns the bundles whose download would
    // help. Any thread.
    std::vector<PinnedFile> ReadFiles(Loading& loading) const;

    AssetHandle Decode(Loading loading);

    // Whether a packaged copy has been given out in place of a listed asset.
    bool HasUsedStandIn() const { return _hasUsedStandIn; }

private:
    Bytes Read(const std::string& path) override;
    File ReadBestCopy(const std::string& path) const;

    const std::shared_ptr<BundleStore> _store;
    const ManifestPtr _main;
    const ManifestPtr _inner;
    std::map<std::string, File> _atHand;  // during Decode
    bool _hasUsedStandIn = false;
};

}  // namespace Engine
