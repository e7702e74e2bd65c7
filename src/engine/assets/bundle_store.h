#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/versions.h"

namespace Engine {

// The bundles and manifests on this device, downloaded or packaged, and the saved version.
//
// A file's presence proves nothing: whatever is read is first checked against its pin. That is why
// downloads need no flush of their own, and why one flush before the version moves is enough.
//
// Every call touches the disk, so it belongs on a background thread. Any number may call at once.
class BundleStore {
public:
    BundleStore(std::filesystem::path folder, std::filesystem::path packageFolder);

    // Each once, in this order, before anything else. They give an empty result where there is no
    // file, and throw for a damaged one.
    ManifestPtr OpenPackage();
    Release OpenSaved();

    // With the key in the package.
    Versions Verify(ByteView versionsFile, const std::string& name) const;

    // Throws unless the manifests of this versions file are here and sound.
    Release ReadRelease(Bytes versionsFile);

    // Whether the file is here and sound. It is hashed once, and again when it has been touched.
    // A packaged one counts as sound until a read of it fails.
    bool Has(const PinnedFile& file);
    std::vector<PinnedFile> Missing(std::vector<PinnedFile> files, const std::stop_token& stop);

    // Nothing if the bundle is missing or damaged.
    std::optional<Bytes> ReadAsset(const Manifest::Entry& entry);

    // Where a download gathers its bytes, and how it hands them over once it has checked them.
    std::filesystem::path PreparePartial(const PinnedFile& file) const;
    void AdoptPartial(const PinnedFile& file);

    // Removes every file that neither `upcoming` nor the saved version names.
    void MakeRoomFor(const Release& upcoming);

    // Makes `release` the saved version, in one durable step, and removes what only the version
    // before needed. Throws, and changes nothing, unless all that it needs to start is here.
    void Save(const Release& release, const std::stop_token& stop);

private:
    using Names = std::set<std::string>;

    // Enough to tell that a file has been written to or replaced.
    struct Stamp {
        std::int64_t size = 0;
        std::int64_t changed = 0;

        bool operator==(const Stamp&) const = default;
    };

    static std::optional<Stamp> StampOf(const std::filesystem::path& path);
    static Names NamesOf(const Release& release);

    std::optional<Bytes> ReadPart(const PinnedFile& file, std::int64_t offset, const Pin& part);
    ManifestPtr ReadManifest(const PinnedFile& file);
    void SetChecked(const PinnedFile& file, std::optional<Stamp> stamp);
    void Sweep();

    const std::filesystem::path _folder;
    const std::filesystem::path _packageFolder;
    Names _packaged;

    std::mutex _checkedMutex;
    std::map<std::string, std::optional<Stamp>> _checked;
    Names _damagedInPackage;

    std::mutex _keptMutex;  // held throughout a save or a sweep
    Names _saved;
    Names _upcoming;
};

}  // namespace Engine
