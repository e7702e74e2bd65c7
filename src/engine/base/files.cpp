/*
 * Reads whole files and replaces them by renaming. ReadFile collects the blocks of
 * ReadFileInBlocks, and both forms of ReplaceFile share one sequence: write a temporary file, sync
 * it, rename it over the target, sync the folder. IsContainedPath only examines text and does not
 * touch the disk.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/file_descriptor.h"
#include "engine/base/text.h"

namespace Engine {

namespace fs = std::filesystem;

Bytes ReadFile(const fs::path& path) {
    Bytes content;
    std::error_code unknownSize;
    // The size only saves reallocations. If it is unknown or out of date, the file is still read
    // to its end.
    if (const auto size = fs::file_size(path, unknownSize); !unknownSize) content.reserve(size);
    ReadFileInBlocks(
        path, [&](ByteView block) { content.insert(content.end(), block.begin(), block.end()); });
    return content;
}

void ReadFileInBlocks(const fs::path& path, const std::function<void(ByteView)>& take) {
    constexpr std::size_t kBlockSize = 64 * 1024;
    const FileDescriptor file(path, O_RDONLY);
    Bytes block(kBlockSize);
    while (const std::size_t count = file.Read(block)) take({block.data(), count});
}

void ReplaceFile(const fs::path& path, ByteView content) {
    ReplaceFile(path, [&](const fs::path& temporary) {
        FileDescriptor(temporary, O_WRONLY | O_CREAT | O_TRUNC).Write(content);
    });
}

void ReplaceFile(const fs::path& path, const std::function<void(const fs::path&)>& write) {
    static std::atomic<unsigned> serial = 0;
    // The temporary file sits beside its target because a rename cannot cross file systems. A bare
    // "a.txt" has no parent until it is made absolute.
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary = folder / fmt::format(".{}-{}.tmp", getpid(), ++serial);
    try {
        fs::create_directories(folder);
        write(temporary);
        // Without this, a loss of power after the rename could leave the new name on unwritten
        // content.
        FileDescriptor(temporary, O_RDONLY).Sync();
        fs::rename(temporary, path);
        FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::exception& failure) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw Error("Cannot replace {}: {}", path.string(), failure.what());
    }
}

bool IsContainedPath(std::string_view path) {
    using namespace std::string_view_literals;
    const auto segments = Split(path, '/');
    return std::all_of(segments.begin(), segments.end(), [](std::string_view segment) {
        return !segment.empty() && segment != "." && segment != ".." &&
               segment.find_first_of("\\\0"sv) == std::string_view::npos;
    });
}

}  // namespace Engine
