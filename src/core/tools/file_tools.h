#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

// Failures of the file system reach the caller as exceptions.
namespace Quenmar::Tools {

// 32 lowercase hexadecimal digits. Any thread.
std::string md5(Engine::ByteView bytes);
std::string md5file(const std::filesystem::path& path);

// What follows the last backslash. Forward slashes do not split.
std::string GetFileName(std::string_view path);

// That name without ".prefab", or the empty text if it has another ending.
std::string GetPrefabName(std::string_view path);

// Appends the directory and its files, then each directory in it likewise, all in order of name. A
// symbolic link counts as a file.
void GetDir(const std::filesystem::path& path, std::vector<std::string>& files,
            std::vector<std::string>& directories);

// Empties a directory but for `ignorePaths`: files or folders, relative to it, which stay with all
// that is in them and the folders above them. With nothing to ignore and no `keepRoot`, the
// directory itself goes too. Symbolic links are deleted, never followed.
void DeleteDir(const std::filesystem::path& directory,
               const std::vector<std::string>& ignorePaths = {}, bool keepRoot = false);

// Replaces the target in one step, making its folder if need be. Does nothing if the source is
// missing or is the target.
void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace Quenmar::Tools
