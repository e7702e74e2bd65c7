/*
 * Keeps downloaded and packaged files in two folders and vouches for them by hash. Trust runs from
 * the verified versions file to the manifests that it pins, and from their entries to the parts of
 * bundles. Has remembers its verdicts in _checked by stamp, and ReadPart withdraws them when a
 * read disagrees. MakeRoomFor and Save set the names to keep, then sweep away the rest. Save takes
 * _checkedMutex while it holds _keptMutex, so the two must not be locked in the opposite order.
 */
#include "engine/assets/bundle_store.h"

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/layout.h"
#include "engine/base/digest.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/files.h"
#include "engine/base/task.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace BundleLayout;

constexpr const char* kPartialExtension = ".part";

// Nothing unless the bytes at `offset` are the pinned ones.
std::optional<Bytes> ReadPinned(const fs::path& path, std::int64_t offset, const Pin& pin) try {
    const FileDescriptor file(path, O_RDONLY);
    if (lseek(file.Get(), offset, SEEK_SET) != offset) return {};
    Bytes bytes(pin.size);
    // A read may return less than was asked, say 6 of 10 bytes, so the loop asks for the other 4.
    // A count of 0 means that the file ends too early, as it does when `offset` lies past the end.
    for (std::span rest(bytes); !rest.empty();) {
        const std::size_t count = file.Read(rest);
        if (count == 0) return {};
        rest = rest.subspan(count);
    }
    if (Pin::Of(bytes) != pin) return {};
    return bytes;
} catch (const Error&) {
    return {};
}

bool HasHash(const fs::path& path, const std::string& sha256) try {
    return ToHex(Digest::OfFile(Digest::Kind::Sha256, path)) == sha256;
} catch (const Error&) {
    return false;
}

// One call for all files costs a fraction of one for each.
void SyncFileSystem(const fs::path& folder) {
    const FileDescriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    if (syncfs(descriptor.Get()) != 0) descriptor.Fail("write");
}

}  // namespace

BundleStore::BundleStore(fs::path folder, fs::path packageFolder)
    : _folder(std::move(folder)), _packageFolder(std::move(packageFolder)) {}

ManifestPtr BundleStore::OpenPackage() {
    const fs::path path = _packageFolder / kInnerManifestFile;
    if (!fs::exists(path)) return std::make_shared<Manifest>();
    const auto inner = std::make_shared<Manifest>(Manifest::Parse(ReadFile(path), path.string()));
    // Filled without a lock, so this must be over before other calls read _packaged.
    for (const PinnedFile& bundle : inner->Bundles()) _packaged.insert(bundle.name);
    return inner;
}

Release BundleStore::OpenSaved() {
    if (!fs::exists(_folder / kVersionsFile)) return {};
    Release release = ReadRelease(ReadFile(_folder / kVersionsFile));
    _saved = NamesOf(release);
    return release;
}

Versions BundleStore::Verify(ByteView versionsFile, const std::string& name) const {
    return Versions::Open(versionsFile, ReadKeyFile(_packageFolder / kPublicKeyFile), name);
}

Release BundleStore::ReadRelease(Bytes versionsFile) {
    const Versions versions = Verify(versionsFile, kVersionsFile);
    const ManifestPtr foreground = ReadManifest(versions.foreground);
    const ManifestPtr background = ReadManifest(versions.background);
    const auto main = std::make_shared<Manifest>(*foreground);
    // Insert leaves existing keys alone, so where both manifests list a path, the foreground entry
    // wins.
    main->assets.insert(background->assets.begin(), background->assets.end());
    return {std::move(versionsFile), versions, foreground, background, main};
}

bool BundleStore::Has(const PinnedFile& file) {
    if (const std::lock_guard lock(_checkedMutex);
        _packaged.contains(file.name) && !_damagedInPackage.contains(file.name)) {
        return true;
    }

    const fs::path path = _folder / file.name;
    // The stamp is taken before the hash: a write during the hashing leaves the older stamp on
    // record, and the next call hashes again.
    const std::optional<Stamp> stamp = StampOf(path);
    if (!stamp || stamp->size != file.pin.size) return false;
    // A name not seen before gets an empty entry here, which never equals a real stamp.
    if (const std::lock_guard lock(_checkedMutex); _checked[file.name] == stamp) return true;
    if (!HasHash(path, file.pin.sha256)) return false;
    SetChecked(file, stamp);
    return true;
}

std::vector<PinnedFile> BundleStore::Missing(std::vector<PinnedFile> files,
                                             const std::stop_token& stop) {
    std::erase_if(files, [&](const PinnedFile& file) {
        if (stop.stop_requested()) throw Cancelled();
        return Has(file);
    });
    return files;
}

std::optional<Bytes> BundleStore::ReadAsset(const Manifest::Entry& entry) {
    return ReadPart(entry.bundle, entry.offset, entry.content);
}

fs::path BundleStore::PreparePartial(const PinnedFile& file) const {
    fs::create_directories(_folder);
    return _folder / (file.name + kPartialExtension);
}

void BundleStore::AdoptPartial(const PinnedFile& file) {
    const fs::path path = _folder / file.name;
    fs::rename(fs::path(path) += kPartialExtension, path);
    // Stamped after the rename, which can itself move the change time; an earlier stamp could make
    // Has hash the file again.
    SetChecked(file, StampOf(path));
}

void BundleStore::MakeRoomFor(const Release& upcoming) {
    const std::lock_guard lock(_keptMutex);
    _upcoming = NamesOf(upcoming);
    Sweep();
}

void BundleStore::Save(const Release& release, const std::stop_token& stop) {
    const std::lock_guard lock(_keptMutex);
    // Bundles that only the background manifest lists may still be absent.
    for (const auto& files : {release.versions.ManifestFiles(), release.foreground->Bundles()}) {
        const std::vector<PinnedFile> missing = Missing(files, stop);
        if (!missing.empty()) throw Error("{} has not been downloaded", missing.front().name);
    }
    // The files must be durable before the versions file names them, or a power cut could leave a
    // saved version whose bundles were never written. The sweep waits until the replacement has
    // succeeded, so a failure leaves the version before it whole.
    SyncFileSystem(_folder);
    ReplaceFile(_folder / kVersionsFile, release.versionsFile);
    _saved = NamesOf(release);
    Sweep();
}

std::optional<BundleStore::Stamp> BundleStore::StampOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    // The change time, unlike the modification time, cannot simply be set back by a program. 5 s
    // and 7 ns give 5000000007.
    const auto changed = std::chrono::seconds(status.st_ctim.tv_sec) +
                         std::chrono::nanoseconds(status.st_ctim.tv_nsec);
    return Stamp{status.st_size, changed.count()};
}

BundleStore::Names BundleStore::NamesOf(const Release& release) {
    Names names{release.versions.foreground.name, release.versions.background.name};
    for (const auto& [path, entry] : release.main->assets) names.insert(entry.bundle.name);
    return names;
}

std::optional<Bytes> BundleStore::ReadPart(const PinnedFile& file, std::int64_t offset,
                                           const Pin& part) {
    if (_packaged.contains(file.name)) {
        if (auto bytes = ReadPinned(_packageFolder / file.name, offset, part)) return bytes;
        // From now on Has looks for a downloaded copy instead, so Missing can report the bundle.
        // The lock ends with this block because SetChecked takes the same mutex.
        const std::lock_guard lock(_checkedMutex);
        _damagedInPackage.insert(file.name);
    }

    std::optional<Bytes> bytes = ReadPinned(_folder / file.name, offset, part);
    if (!bytes) SetChecked(file, std::nullopt);  // decay leaves the stamp as it was
    return bytes;
}

ManifestPtr BundleStore::ReadManifest(const PinnedFile& file) {
    const std::optional<Bytes> bytes = ReadPart(file, 0, file.pin);
    if (!bytes) throw FormatError("{} is missing or damaged", file.name);
    return std::make_shared<Manifest>(Manifest::Parse(*bytes, file.name));
}

void BundleStore::SetChecked(const PinnedFile& file, std::optional<Stamp> stamp) {
    const std::lock_guard lock(_checkedMutex);
    _checked[file.name] = stamp;
}

// What cannot be removed now only takes room, and is tried again by the next sweep.
void BundleStore::Sweep() {
    // The caller must hold _keptMutex. With an error code, a missing folder ends the loop at once
    // instead of throwing.
    std::error_code ignored;
    for (fs::directory_iterator file(_folder, ignored), end; file != end; file.increment(ignored)) {
        const fs::path& path = file->path();
        // A partial file goes by the name of its target: a.bundle.part counts as a.bundle, so the
        // unfinished download of a kept file survives and can go on.
        const std::string name =
            path.extension() == kPartialExtension ? path.stem() : path.filename();
        if (name != kVersionsFile && !_saved.contains(name) && !_upcoming.contains(name)) {
            fs::remove(path, ignored);
        }
    }
}

}  // namespace Engine
