#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "net/streams/stream.h"

namespace NetMessage {

// A stream over memory of its own, which grows as needed and never shrinks. A view of it lasts
// until the stream is next changed.
class MemoryStream final : public Stream {
public:
    MemoryStream() = default;

    // Holds a copy, and stands at its start.
    explicit MemoryStream(Engine::ByteView bytes);

    bool CanSeek() const override { return true; }
    std::int64_t Length() const override { return static_cast<std::int64_t>(_length); }
    void SetLength(std::int64_t length) override;  // new bytes are zero
    std::int64_t Position() const override { return static_cast<std::int64_t>(_position); }
    void SetPosition(std::int64_t position) override;  // from 0 to Length, or IndexError
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    void Flush() override {}
    int Read(std::span<std::uint8_t> into) override;
    void Write(Engine::ByteView bytes) override;

    // Everything in the stream.
    std::span<std::uint8_t> GetBuffer() { return {_storage.data(), _length}; }

    // From the position to the end.
    Engine::ByteView Remaining() const {
        return {_storage.data() + _position, _length - _position};
    }

    // Moves on by `count` bytes, growing if need be, and returns them for the caller to fill.
    std::span<std::uint8_t> Claim(std::size_t count);

    // Starts over at position 0 with `length` bytes, which the caller fills.
    std::span<std::uint8_t> Reset(std::size_t length) {
        if (length > _storage.size()) _storage.resize(length);
        _length = length;
        _position = 0;
        return GetBuffer();
    }

    // Takes the first `length` bytes of `storage` as its whole content, at position 0, and leaves
    // its own memory there in exchange.
    void Adopt(Engine::Bytes& storage, std::size_t length);

private:
    Engine::Bytes _storage;
    std::size_t _length = 0;
    std::size_t _position = 0;
};

// Hands out streams, and takes each back with its memory when its last holder lets go.
class MemoryStreamPool {
public:
    // Empty, with room for `capacity` bytes. It may outlive the pool.
    std::shared_ptr<MemoryStream> GetStream(std::size_t capacity);

private:
    using Streams = std::vector<std::unique_ptr<MemoryStream>>;

    std::shared_ptr<Streams> _idle = std::make_shared<Streams>();
};

}  // namespace NetMessage
