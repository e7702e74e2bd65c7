#pragma once

#include <string>

// Where the packer puts things and the client looks for them. See docs/formats/bundles.md.
namespace Engine::BundleLayout {

// Below the asset server's base URL.
inline constexpr const char* kServerFolder = "Android";

// Below the package, and below the data folder.
inline constexpr const char* kDeviceFolder = "Bundles";

inline constexpr const char* kVersionsFile = "versions.json";
inline constexpr const char* kInnerManifestFile = "inner.manifest";
inline constexpr const char* kPublicKeyFile = "public.key";

inline constexpr const char* kBundleExtension = ".bundle";
inline constexpr const char* kManifestExtension = ".manifest";

inline std::string NumberedVersionsFile(int version) {
    return "versions_v" + std::to_string(version) + ".json";
}

}  // namespace Engine::BundleLayout
