/*
 * Turns maps of path and text into packed content by writing them to a short-lived folder and
 * running the packer over it. PackageAssets and PublishAssets share one key, generated on first
 * use and kept for the process, so the public key in a package matches what is published later.
 */
#include "support/packed_assets.h"

#include "engine/assets/asset_bundle.h"
#include "pack/packer.h"

namespace Testing {
namespace {

const Pack::SigningKey& Key() {
    static const Pack::SigningKey key = Pack::SigningKey::Generate();
    return key;
}

struct ContentFolder : TemporaryFolder {
    explicit ContentFolder(const AssetFiles& files) {
        for (const auto& [path, content] : files) Write(path, content);
    }
};

}  // namespace

void PackageAssets(const TemporaryFolder& package, const AssetFiles& files) {
    // Must stay alive until the packer has read it, as its destructor deletes the files.
    const ContentFolder folder(files);
    Pack::Content content{folder.Path()};
    // Selects the whole folder. With no files the selection stays empty.
    if (!files.empty()) content.packaged = {"."};
    Pack::WritePackage(content, Key().PublicKey(), package.Path());
}

void PublishAssets(const TemporaryFolder& serverRoot, int version, const AssetFiles& files,
                   const std::vector<std::string>& background) {
    const ContentFolder folder(files);
    Pack::Publish({.folder = folder.Path(), .background = background}, version, Key(),
                  serverRoot.Path());
}

std::string BundleOf(const AssetFiles& files) {
    std::map<std::string, Engine::Bytes> contents;
    for (const auto& [name, content] : files) contents[name] = Engine::ToBytes(content);
    return std::string(Engine::AsText(Engine::AssetBundle::Write(contents)));
}

}  // namespace Testing
