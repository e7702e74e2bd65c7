/*
 * Groups assets by folder and selections, writes each group as a bundle named by a pin of its
 * bytes, and records in a manifest where each asset lies and what it needs. Publish and
 * WritePackage both build on WriteBundles and differ in the flag they split by. Files are written
 * before those that refer to them: bundles, then manifests, then the versions files, so a run that
 * stops midway leaves the earlier entry files in place.
 */
#include "pack/packer.h"

#include <compare>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/layout.h"
#include "engine/assets/versions.h"
#include "engine/base/files.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace Engine::BundleLayout;
namespace fs = std::filesystem;

// What the assets of one bundle have in common.
struct Group {
    std::string folder;
    bool isPackaged = false;
    bool isBackground = false;

    // Groups are the keys of a map, and this compares every field: assets share a bundle only if
    // their folder and both flags are equal.
    auto operator<=>(const Group&) const = default;
};

std::map<Group, Paths> GroupAssets(const Content& content, const Paths& assets) {
    std::map<Group, Paths> groups;
    for (const std::string& path : assets) {
        // With only ui/a.png packaged, ui/a.png falls into {ui, true, false} and ui/b.png into
        // {ui, false, false}, so one folder gives two bundles. An asset at the top has an empty
        // folder.
        const Group group{fs::path(path).parent_path(), IsSelected(path, content.packaged),
                          IsSelected(path, content.background)};
        groups[group].insert(path);
    }
    return groups;
}

// An unchanged file keeps its date, and so its place in caches and mirrors.
void WriteIfChanged(const fs::path& path, ByteView bytes) {
    if (!fs::exists(path) || AsText(ReadFile(path)) != AsText(bytes)) ReplaceFile(path, bytes);
}

// Writes the bundles of the groups whose `flag` has that `value`, and lists them.
Manifest WriteBundles(const Content& content, bool Group::*flag, bool value, const fs::path& out) {
    // Listing comes before any writing, so a bad name or selection stops the run with no bundle
    // written by this call.
    const Paths assets = content.List();
    Manifest manifest;
    for (const auto& [group, paths] : GroupAssets(content, assets)) {
        if (group.*flag != value) continue;
        // The finished bundle is opened again because its index tells where each asset landed.
        const auto bundle = AssetBundle::FromMemory(AssetBundle::Write(content.Read(paths)));
        const PinnedFile file = PinnedFile::OfBundle(Pin::Of(bundle->Data()));
        WriteIfChanged(out / file.name, bundle->Data());
        for (const auto& [path, range] : bundle->Index()) {
            const ByteView bytes = bundle->Data().subspan(range.offset, range.size);
            // Needs are sought among all the assets, not just those of this manifest, so an entry
            // can name an asset that is in another manifest or bundle.
            manifest.assets[path] = {file, static_cast<std::int64_t>(range.offset), Pin::Of(bytes),
                                     FindNeeds(path, bytes, assets)};
        }
    }
    return manifest;
}

PinnedFile WriteManifest(const Manifest& manifest, const fs::path& out) {
    const std::string json = manifest.ToJson();
    PinnedFile file = PinnedFile::OfManifest(Pin::Of(AsBytes(json)));
    WriteIfChanged(out / file.name, AsBytes(json));
    return file;
}

// Packaged assets are loaded before the first update, with nothing else to draw on.
void RequireSelfContained(const Manifest& inner) {
    for (const auto& [path, entry] : inner.assets) {
        for (const std::string& need : entry.needs) {
            // If a packaged ui/menu.json names art/logo.png, then art/logo.png must be packaged as
            // well.
            if (!inner.Find(need)) throw Error("{} is packaged, but {} is not", path, need);
        }
    }
}

void RemoveOtherBundles(const Manifest& manifest, const fs::path& folder) {
    std::set<fs::path> kept;
    for (const PinnedFile& bundle : manifest.Bundles()) kept.insert(bundle.name);
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // Only files with the bundles' extension are removed; the others in the folder stay.
        if (file.extension() == kBundleExtension && !kept.contains(file.filename())) {
            fs::remove(file);
        }
    }
}

}  // namespace

void Publish(const Content& content, int version, const SigningKey& key,
             const fs::path& serverRoot) {
    if (version < 0) throw ArgumentError("A version cannot be negative");
    const fs::path out = serverRoot / kServerFolder;
    // The braces are evaluated in order: first the assets needed at the start, then the background
    // ones. The two calls take opposite values of one flag, so each asset goes into one of the two
    // manifests.
    const Versions versions{
        std::to_string(version),
        WriteManifest(WriteBundles(content, &Group::isBackground, false, out), out),
        WriteManifest(WriteBundles(content, &Group::isBackground, true, out), out)};

    const Bytes file = versions.Seal([&](ByteView body) { return key.Sign(body); });
    // The numbered file goes first. If writing it fails, the latest file still holds the earlier
    // version.
    WriteIfChanged(out / NumberedVersionsFile(version), file);
    WriteIfChanged(out / kVersionsFile, file);
}

void WritePackage(const Content& content, ByteView publicKey, const fs::path& package) {
    const fs::path out = package / kDeviceFolder;
    const Manifest inner = WriteBundles(content, &Group::isPackaged, true, out);
    // Checked before the manifest is replaced, so after a failure the old manifest and its bundles
    // are still there.
    RequireSelfContained(inner);
    WritePublicKey(out / kPublicKeyFile, publicKey);
    WriteIfChanged(out / kInnerManifestFile, AsBytes(inner.ToJson()));
    // Comes last, when the manifest on disk no longer names the bundles to be removed.
    RemoveOtherBundles(inner, out);
}

void WriteBundle(const fs::path& folder, const fs::path& file) {
    const Content content{folder};
    ReplaceFile(file, AssetBundle::Write(content.Read(content.List())));
}

}  // namespace Pack
