/*
 * Hashes, names, lists, deletes and copies files, with no state kept between calls. Listing and
 * deletion both read a directory completely through EntriesOf before they act on it, and both
 * judge an entry by its own status, so a link to a directory is a leaf and recursion stays inside
 * the tree. DeleteDir turns the ignored paths into full ones, and DeleteContent then walks down
 * comparing each entry with them.
 */
#include "core/tools/file_tools.h"

#include <algorithm>
#include <set>

#include "core/global_config.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Quenmar::Tools {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Plain is_directory follows links and would lead the recursion out of the tree.
bool IsRealDirectory(const fs::path& path) {
    return fs::is_directory(fs::symlink_status(path));
}

// The set is complete before the caller deletes anything, so removals cannot disturb the
// iteration, and it sorts the names.
std::set<fs::path> EntriesOf(const fs::path& directory) {
    return {fs::directory_iterator(directory), fs::directory_iterator()};
}

// With a trailing separator, even a link's own status is that of its target.
fs::path WithoutTrailingSeparator(const fs::path& path) {
    return path.has_filename() ? path : path.parent_path();
}

// Compares whole components, so "/a/bc" is not below "/a/b".
bool IsAtOrBelow(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
           folder.end();
}

void DeleteContent(const fs::path& directory, const std::vector<fs::path>& kept) {
    const auto anyKept = [&](auto test) { return std::any_of(kept.begin(), kept.end(), test); };
    for (const fs::path& entry : EntriesOf(directory)) {
        // With "/r/a/b" kept, "/r/a/b" is skipped, "/r/a" is entered and "/r/x" is removed whole.
        if (anyKept([&](const fs::path& keep) { return IsAtOrBelow(entry, keep); })) continue;
        if (!anyKept([&](const fs::path& keep) { return IsAtOrBelow(keep, entry); })) {
            fs::remove_all(entry);
        } else if (IsRealDirectory(entry)) {
            DeleteContent(entry, kept);
        }
    }
}

}  // namespace

std::string md5(ByteView bytes) {
    return ToHex(Digest::Of(Digest::Kind::Md5, bytes));
}

std::string md5file(const fs::path& path) {
    try {
        return ToHex(Digest::OfFile(Digest::Kind::Md5, path));
    } catch (const std::exception& failure) {
        throw Error("md5file() fail, error:{}", failure.what());
    }
}

std::string GetFileName(std::string_view path) {
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    return std::string(path.substr(path.rfind('\\') + 1));
}

std::string GetPrefabName(std::string_view path) {
    constexpr std::string_view kEnding = Config::GlobalConfig::PrefabExtName;
    return path.ends_with(kEnding) ? GetFileName(path.substr(0, path.size() - kEnding.size())) : "";
}

void GetDir(const fs::path& path, std::vector<std::string>& files,
            std::vector<std::string>& directories) {
    // Read before the path is appended, so a directory that cannot be read is not listed.
    const std::set<fs::path> entries = EntriesOf(path);
    directories.push_back(path);
    for (const fs::path& entry : entries) {
        if (!IsRealDirectory(entry)) files.push_back(entry);
    }
    for (const fs::path& entry : entries) {
        if (IsRealDirectory(entry)) GetDir(entry, files, directories);
    }
}

void DeleteDir(const fs::path& directory, const std::vector<std::string>& ignorePaths,
               bool keepRoot) {
    if (!fs::is_directory(directory)) return;
    const fs::path named = WithoutTrailingSeparator(directory);

    // If the path is itself a link, what it points to is left alone and at most the link is
    // removed below.
    if (IsRealDirectory(named)) {
        // Each path is kept as it is spelled and as it resolves, so that no spelling loses a file.
        const fs::path root = fs::canonical(named);
        std::vector<fs::path> kept;
        for (const std::string& ignored : ignorePaths) {
            std::string slashed = ignored;
            std::ranges::replace(slashed, '\\', '/');
            // A backslash may be a separator or part of a name, so "a\b" keeps both readings. An
            // empty entry resolves to the root and keeps everything.
            for (const fs::path& path : {root / ignored, root / slashed}) {
                kept.push_back(WithoutTrailingSeparator(path.lexically_normal()));
                kept.push_back(WithoutTrailingSeparator(fs::weakly_canonical(path)));
            }
        }
        DeleteContent(root, kept);
    }
    // Any ignored path keeps the directory, even one that matches nothing.
    if (!keepRoot && ignorePaths.empty()) fs::remove(named);
}

void CopyFile(const fs::path& source, const fs::path& target) {
    // The target must exist before equivalent is asked, or a first copy could throw.
    if (!fs::exists(source) || (fs::exists(target) && fs::equivalent(source, target))) return;
    ReplaceFile(target, [&](const fs::path& temporary) {
        fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
    });
}

}  // namespace Quenmar::Tools
