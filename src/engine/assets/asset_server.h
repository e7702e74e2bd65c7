#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>

#include "engine/assets/bundle_store.h"

namespace Engine {

class HttpConnections;

// Where files come from: any static HTTP server. Nothing that it says is believed. The fetches
// block, so they belong on a background thread, and throw an Error that names the address.
struct AssetServer {
    // Told of each change in how many of a file's bytes are on the disk, and of how many of those
    // have just come over the network.
    using Progress = std::function<void(std::int64_t stored, std::int64_t received)>;

    std::string FileUrl(std::string_view name) const;

    // As it came: the caller checks its signature.
    Bytes FetchVersionsFile(const std::string& url, const std::stop_token& stop) const;

    // Streams the file into the store, going on from where an earlier try ended.
    void Fetch(const PinnedFile& file, BundleStore& store, HttpConnections& connections,
               const Progress& progress, const std::stop_token& stop) const;

    std::string baseUrl;

    // How long a transfer may go without data before it fails.
    std::chrono::seconds stallTimeout{20};
};

}  // namespace Engine
