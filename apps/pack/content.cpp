/*
 * Lists the files of a content folder, reads them, and finds which other assets one asset names.
 * List gives the sorted set of paths that Read takes and that FindNeeds compares texts with; the
 * paths are relative to the folder and use forward slashes. Selects is the one rule for matching,
 * shared by the check at the end of List and by IsSelected, so a selection that passes List
 * selects at least one asset.
 */
#include "pack/content.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Pack {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// These load as they are, so a path in one is only text.
constexpr std::array kPlainExtensions{".bytes", ".json", ".txt"};

bool Selects(std::string_view selection, std::string_view path) {
    return selection == "." || path == selection || path.starts_with(JoinPath(selection, ""));
}

// With no paths at all none_of is true, so in an empty folder even "." throws.
void RequireMatches(const std::vector<std::string>& selections, const Paths& paths) {
    for (const std::string& selection : selections) {
        const auto matches = [&](const std::string& path) { return Selects(selection, path); };
        if (std::none_of(paths.begin(), paths.end(), matches)) {
            throw ArgumentError("There is no asset at or below {}", selection);
        }
    }
}

// Goes down through arrays and objects to their values; an object's keys are not looked at. A text
// counts only if it equals a whole path: "see ui/a.png" does not name ui/a.png.
void CollectNamed(const Json& json, const Paths& assets, Paths& named) {
    if (json.is_structured()) {
        for (const Json& child : json) CollectNamed(child, assets, named);
    } else if (json.is_string() && assets.contains(json.get_ref<const std::string&>())) {
        named.insert(json.get<std::string>());
    }
}

}  // namespace

Paths Content::List() const {
    if (!fs::is_directory(folder)) throw ArgumentError("{} is not a folder", folder.string());

    Paths paths;
    fs::recursive_directory_iterator file(folder, fs::directory_options::follow_directory_symlink);
    for (; file != end(file); ++file) {
        if (file->path().filename().string().starts_with('.')) {
            // For a folder this keeps the walk from entering it, so everything below is left out
            // too.
            file.disable_recursion_pending();
        } else if (!file->is_directory()) {
            const std::string path = file->path().lexically_relative(folder).generic_string();
            // Links are followed, so one that leads nowhere fails here, as does a socket or a
            // pipe.
            if (!file->is_regular_file() || !IsContainedPath(path) || ValidUtf8(path) != path) {
                throw ArgumentError("{} cannot be an asset", file->path().string());
            }
            paths.insert(path);
        }
    }
    // The selections can be checked only once the walk has found every path.
    RequireMatches(packaged, paths);
    RequireMatches(background, paths);
    return paths;
}

std::map<std::string, Bytes> Content::Read(const Paths& paths) const {
    std::map<std::string, Bytes> files;
    for (const std::string& path : paths) files[path] = ReadFile(folder / path);
    return files;
}

bool IsSelected(const std::string& path, const std::vector<std::string>& selections) {
    return std::any_of(selections.begin(), selections.end(),
                       [&](const std::string& selection) { return Selects(selection, path); });
}

std::vector<std::string> FindNeeds(const std::string& path, ByteView bytes, const Paths& assets) {
    // Lower case makes A.JSON as plain as a.json.
    const std::string extension = ToLower(fs::path(path).extension().string());
    if (std::count(kPlainExtensions.begin(), kPlainExtensions.end(), extension) > 0) return {};

    Paths named;
    try {
        CollectNamed(ParseJson(AsText(bytes)), assets, named);
    } catch (const FormatError&) {
        return {};  // a picture, a sound and so on
    }
    // An asset may hold its own path, but it does not need itself.
    named.erase(path);
    return {named.begin(), named.end()};
}

}  // namespace Pack
