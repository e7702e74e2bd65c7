#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/manifest.h"

namespace Engine {

inline constexpr std::size_t kEd25519KeySize = 32;
inline constexpr std::size_t kEd25519SignatureSize = 64;

// A key file is one of these, then the key in hexadecimal. Both halves of a pair look alike, and a
// private one must never be taken for the public one and shipped.
inline constexpr std::string_view kPublicKeyTag = "ed25519-public ";
inline constexpr std::string_view kPrivateKeyTag = "ed25519-private ";

// Throws an Error that names the file, never its content.
Bytes ReadKeyFile(const std::filesystem::path& path, std::string_view tag = kPublicKeyTag);

// What a versions file says. It is signed, and everything else hangs from it by pins.
struct Versions {
    // Checks the signature before it parses anything. Throws a FormatError that names `file`.
    static Versions Open(ByteView bytes, ByteView publicKey, const std::string& file);

    // The whole file. `sign` gives the Ed25519 signature of its argument.
    Bytes Seal(const std::function<Bytes(ByteView)>& sign) const;

    std::vector<PinnedFile> ManifestFiles() const { return {foreground, background}; }

    std::string label;
    PinnedFile foreground;
    PinnedFile background;
};

// One version of the game's assets, with its manifests read. Empty as constructed.
struct Release {
    Bytes versionsFile;
    Versions versions;
    ManifestPtr foreground = std::make_shared<Manifest>();
    ManifestPtr background = foreground;
    ManifestPtr main = foreground;  // the two together
};

}  // namespace Engine
