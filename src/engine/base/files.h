#pragma once

// Whole files. A failure throws an Error that names the file and the reason. Any thread.

#include <filesystem>
#include <functional>

#include "engine/base/bytes.h"

namespace Engine {

Bytes ReadFile(const std::filesystem::path& path);

// Hands the file to `take` piece by piece, in constant memory.
void ReadFileInBlocks(const std::filesystem::path& path, const std::function<void(ByteView)>& take);

// Makes the file, and the folders above it, in one durable step: whatever happens, a reader finds
// the old content whole or the new content whole.
void ReplaceFile(const std::filesystem::path& path, ByteView content);

// The same for a file that `write` makes at the temporary path it is given.
void ReplaceFile(const std::filesystem::path& path,
                 const std::function<void(const std::filesystem::path&)>& write);

// Whether `path` stays inside whatever folder it is joined to: it is relative, separated by "/",
// and none of its segments is empty, "." or "..".
bool IsContainedPath(std::string_view path);

}  // namespace Engine
