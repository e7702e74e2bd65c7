#pragma once

#include <filesystem>
#include <span>

#include "engine/base/bytes.h"

namespace Engine {

// An open file, closed with this object. A failure throws an Error that names the file.
class FileDescriptor {
public:
    // `flags` and `mode` as for open(2).
    FileDescriptor(std::filesystem::path path, int flags, unsigned mode = 0666);
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor other) noexcept;
    ~FileDescriptor();

    int Get() const { return _descriptor; }

    // The number of bytes read; 0 only at the end.
    std::size_t Read(std::span<std::uint8_t> buffer) const;

    // All of them.
    void Write(ByteView bytes) const;

    // Returns once what was written would survive a loss of power.
    void Sync() const;

    // Throws for the system call that has just failed: "Cannot <action> <path>: <reason>".
    [[noreturn]] void Fail(std::string_view action) const;

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

}  // namespace Engine
