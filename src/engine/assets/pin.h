#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/layout.h"
#include "engine/base/bytes.h"
#include "engine/base/json.h"

namespace Engine {

// What some bytes must be: how many, and their SHA-256.
struct Pin {
    // Small enough that no sum of sizes overflows.
    static constexpr std::int64_t kMaxSize = std::int64_t{1} << 36;

    static Pin Of(ByteView bytes);

    // The members "size" and "sha256" of an object.
    static Pin Read(const JsonReader& json);
    void Write(JsonWriter json) const;

    bool operator==(const Pin&) const = default;

    std::int64_t size = 0;
    std::string sha256;  // lowercase hexadecimal
};

// A file that is named by its content, on the server and on the device alike. No name that came
// from outside is therefore ever part of a path.
struct PinnedFile {
    static PinnedFile OfBundle(const Pin& pin) {
        return {pin, pin.sha256 + BundleLayout::kBundleExtension};
    }
    static PinnedFile OfManifest(const Pin& pin) {
        return {pin, pin.sha256 + BundleLayout::kManifestExtension};
    }

    Pin pin;
    std::string name;
};

std::int64_t TotalSize(std::span<const PinnedFile> files);

// Exactly `size` bytes, from two lowercase digits each; nothing for any other text.
std::optional<Bytes> ParseHex(std::string_view text, std::size_t size);

}  // namespace Engine
