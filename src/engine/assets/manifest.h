#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/pin.h"

namespace Engine {

// A list of bundles and of the assets in them.
struct Manifest {
    struct Entry {
        PinnedFile bundle;
        std::int64_t offset = 0;         // in the bundle
        Pin content;                     // so that one asset can be read and checked by itself
        std::vector<std::string> needs;  // the assets that this one names
    };

    // Throws a FormatError that names `file`.
    static Manifest Parse(ByteView bytes, const std::string& file);
    std::string ToJson() const;

    // Null if the path is not listed.
    const Entry* Find(const std::string& path) const;

    // Each once, in the order of their names.
    std::vector<PinnedFile> Bundles() const;

    std::map<std::string, Entry> assets;  // by path
};

// Manifests never change once read, so any thread may look at them.
using ManifestPtr = std::shared_ptr<const Manifest>;

}  // namespace Engine
