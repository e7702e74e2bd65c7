#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace Engine {

// Where a sound or a video is read from: a file in memory or, without one, an address.
struct MediaSource {
    std::shared_ptr<const Bytes> bytes;
    std::string address;  // a path, or a "file", "http" or "https" address

    bool operator==(const MediaSource&) const = default;
};

}  // namespace Engine
