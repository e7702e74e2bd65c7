/*
 * Joins relative paths to the known root folders, turns absolute paths back into asset paths and
 * lists files by pattern. For a listing, GetFilePathByDir walks the directory, asks Matches about
 * each regular file's name, gathers the hits in a sorted set and lets NameBy put each into the
 * form the rule wants. GetAssetBundleAbsolutePath and GetFilePathByDir look at the disk, so their
 * results can change between calls.
 */
#include "core/utils/path_helper.h"

#include <algorithm>
#include <set>

#include "core/global_config.h"
#include "engine/base/text.h"
#include "engine/host/application.h"

namespace Utils::PathHelper {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// The whole name must match, and case counts. Both sides are UTF-32, so "?" takes one code point
// and not one byte. For "a.b.png" and "*.png", the first point fits but "b" is not "p", so the
// star grows until it holds "a.b".
bool Matches(std::u32string_view name, std::u32string_view pattern) {
    // On a mismatch, the last "*" takes one more character and the rest is tried again.
    std::size_t at = 0, next = 0, star = std::u32string_view::npos, starAt = 0;
    while (at < name.size()) {
        // Tested before the plain comparison, so that a "*" in the pattern stays a wildcard even
        // where the name has a "*" too.
        if (next < pattern.size() && pattern[next] == '*') {
            star = ++next;
            starAt = at;
        } else if (next < pattern.size() && (pattern[next] == '?' || pattern[next] == name[at])) {
            ++next;
            ++at;
        } else if (star != std::u32string_view::npos) {
            next = star;
            at = ++starAt;
        } else {
            return false;
        }
    }
    // With the name used up, only stars may be left: "a*" matches "a", but "a?" does not.
    return pattern.find_first_not_of('*', next) == std::u32string_view::npos;
}

// The name up to its last point, which for ".gitkeep" leaves nothing.
std::string WithoutExtension(const fs::path& file) {
    const std::string name = file.filename();
    // Without a point, rfind gives npos and the whole name stays. "a.tar.gz" becomes "a.tar".
    return name.substr(0, name.rfind('.'));
}

fs::path NameBy(SreachFilePathRule rule, const fs::path& file) {
    switch (rule) {
        case SreachFilePathRule::SFPR_FileName: return file.filename();
        case SreachFilePathRule::SFPR_FileNameButExtension: return WithoutExtension(file);
        case SreachFilePathRule::SFPR_FullPathButExtension:
            return file.parent_path() / WithoutExtension(file);
        case SreachFilePathRule::SFPR_FullPath: break;
    }
    return file;
}

}  // namespace

std::string GetFullResPath(std::string_view path) {
    // An absolute `path` would replace the root altogether, so it has to be relative.
    return fs::path(Config::GlobalConfig::AssetRootPath) / path;
}

std::string GetDynamicResPath(std::string_view path) {
    return fs::path(Config::GlobalConfig::DynamicResPrePath) / path;
}

std::string GetAssetBundleAbsolutePath(std::string_view bundlePath) {
    const fs::path downloaded = Application::PersistentDataPath() / bundlePath;
    // The package's path is returned without a test that the file exists.
    return fs::is_regular_file(downloaded) ? downloaded
                                           : Application::StreamingAssetsPath() / bundlePath;
}

std::string AbsolutePathToAssetPath(std::string_view absolutePath) {
    std::string path(absolutePath);
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string folder = Application::DataPath();
    // The added slashes let the folder match itself, yet keep "/game/DataOld" from passing as part
    // of "/game/Data".
    if (!(path + '/').starts_with(folder + '/')) return std::string(absolutePath);
    return Config::GlobalConfig::AssetRootPath + path.substr(folder.size());
}

void GetFilePathByDir(const fs::path& directory, std::vector<std::string>& paths,
                      SreachFilePathRule rule, std::string_view searchPattern,
                      SearchOption searchOption) {
    paths.clear();
    if (!fs::is_directory(directory)) return;

    // By long custom, "*.*" means every file, with a point in its name or without.
    const std::u32string pattern = DecodeUtf8(searchPattern == "*.*" ? "*" : searchPattern);
    // Directory iteration has no fixed order; the set gives one.
    std::set<fs::path> files;
    for (fs::recursive_directory_iterator entry(directory), end; entry != end; ++entry) {
        // Advancing the iterator turns recursion on again, so this is repeated for each entry.
        if (searchOption == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        if (entry->is_regular_file() &&
            Matches(DecodeUtf8(entry->path().filename().string()), pattern)) {
            files.insert(entry->path());
        }
    }
    // The order is that of the full paths, whatever the rule leaves of them. Short names from
    // different folders can therefore repeat.
    for (const fs::path& file : files) paths.push_back(NameBy(rule, file));
}

}  // namespace Utils::PathHelper
