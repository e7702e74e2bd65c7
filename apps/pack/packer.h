#pragma once

// The packer turns a content folder into what the asset server and the application's package hold.
//
// The assets of one folder make one bundle, unless the selections set some of them apart. Bundles
// are named by their content, so the same assets give the same files, in every version and in the
// package too, and a client fetches only the folders that have changed. Failures throw.

#include <filesystem>

#include "pack/content.h"
#include "pack/signing_key.h"

namespace Pack {

// Adds a version to the asset server's root and makes it the latest. Earlier versions stay. The
// versions files are written last, so the root may be served meanwhile.
void Publish(const Content& content, int version, const SigningKey& key,
             const std::filesystem::path& serverRoot);

// Puts the packaged assets and the public key into a package, in place of any earlier ones.
void WritePackage(const Content& content, Engine::ByteView publicKey,
                  const std::filesystem::path& package);

// The whole folder as one bundle, for Engine::AssetBundle::FromMemory.
void WriteBundle(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace Pack
