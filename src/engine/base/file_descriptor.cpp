/*
 * Owns one POSIX descriptor from open to close and turns failed system calls into Errors. Reads
 * and writes start again when a signal interrupts them. A descriptor of -1 marks an object that
 * has been moved from and has nothing to close.
 */
#include "engine/base/file_descriptor.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace Engine {

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags, unsigned mode)
    : _path(std::move(path)) {
    _descriptor = open(_path.c_str(), flags | O_CLOEXEC, mode);
    if (_descriptor < 0) Fail("open");
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}

// Taken by value, so `other` leaves with the old descriptor and its destructor closes it.
FileDescriptor& FileDescriptor::operator=(FileDescriptor other) noexcept {
    _path.swap(other._path);
    std::swap(_descriptor, other._descriptor);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) close(_descriptor);
}

std::size_t FileDescriptor::Read(std::span<std::uint8_t> buffer) const {
    while (true) {
        const ssize_t count = read(_descriptor, buffer.data(), buffer.size());
        if (count >= 0) return count;
        if (errno != EINTR) Fail("read");
    }
}

void FileDescriptor::Write(ByteView bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            // The system may take fewer bytes than it was given; the loop goes on with the rest.
            bytes = bytes.subspan(count);
        } else if (errno != EINTR) {
            Fail("write");
        }
    }
}

void FileDescriptor::Sync() const {
    if (fsync(_descriptor) != 0) Fail("write");
}

void FileDescriptor::Fail(std::string_view action) const {
    // Read errno first: building the message could change it.
    const std::string reason = std::generic_category().message(errno);
    throw Error("Cannot {} {}: {}", action, _path.string(), reason);
}

}  // namespace Engine
