#pragma once

#include <cstdint>
#include <span>

#include "engine/base/bytes.h"
#include "engine/base/task.h"

namespace NetMessage {

enum class SeekOrigin { Begin, Current, End };

// A sequence of bytes that is read or written a piece at a time.
class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
    virtual bool CanSeek() const = 0;

    virtual std::int64_t Length() const = 0;
    virtual void SetLength(std::int64_t length) = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t position) = 0;
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual void Flush() = 0;

    // The number of bytes read: fewer than there is room for only at the end.
    virtual int Read(std::span<std::uint8_t> into) = 0;
    virtual void Write(Engine::ByteView bytes) = 0;

    // These finish at once unless overridden. The memory must outlive the task.
    virtual Engine::Task<int> ReadAsync(std::span<std::uint8_t> into);
    virtual Engine::Task<> WriteAsync(Engine::ByteView bytes);
};

// Throws IndexError unless `count` bytes from `offset` lie within `size`.
void RequireRange(std::size_t size, int offset, int count);

}  // namespace NetMessage
