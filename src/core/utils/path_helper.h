#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// How GetFilePathByDir names a file.
enum class SreachFilePathRule {
    SFPR_FullPath,
    SFPR_FileName,
    SFPR_FileNameButExtension,
    SFPR_FullPathButExtension,
};

namespace Utils::PathHelper {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// Below "Assets", and below "Assets/DynamicRes".
std::string GetFullResPath(std::string_view path);
std::string GetDynamicResPath(std::string_view path);

// In the persistent data folder if there is such a file, else in the package.
std::string GetAssetBundleAbsolutePath(std::string_view bundlePath);

// "Assets/..." for a path in the application's data folder; any other comes back as it is.
std::string AbsolutePathToAssetPath(std::string_view absolutePath);

// Replaces `paths` by the directory's files, in order of path, whose names match `searchPattern`,
// in which "*" is any text and "?" any character. A missing directory has none.
void GetFilePathByDir(const std::filesystem::path& directory, std::vector<std::string>& paths,
                      SreachFilePathRule rule = SreachFilePathRule::SFPR_FullPath,
                      std::string_view searchPattern = "*",
                      SearchOption searchOption = SearchOption::TopDirectoryOnly);

}  // namespace Utils::PathHelper
