#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <list>
#include <span>

#include "net/streams/stream.h"

namespace NetMessage::Network {

// The queue of bytes between a socket and the frames. It keeps them in chunks that the socket reads
// and writes in place; a chunk that has been read out is reused, so steady traffic allocates
// nothing. One thread at a time.
class CircularBuffer final : public Stream {
public:
    static constexpr int ChunkSize = 8192;
    using Chunk = std::array<std::uint8_t, ChunkSize>;

    int FirstIndex = 0;  // where reading goes on in the first chunk
    int LastIndex = 0;   // where writing goes on in the last chunk

    CircularBuffer();
    CircularBuffer(const CircularBuffer&) = delete;
    CircularBuffer& operator=(const CircularBuffer&) = delete;

    // Where no chunk is left, these start an empty one.
    Chunk& First();
    Chunk& Last();

    // These leave the indexes to the caller.
    void AddLast();
    void RemoveFirst();

    // For use in place: the readable bytes of the first chunk, and their removal once used.
    Engine::ByteView Filled();
    void Consume(int count);

    // Likewise: the room in the last chunk, never none, and how much of it was then filled.
    std::span<std::uint8_t> Room();
    void Commit(int count);

    std::int64_t Length() const override {
        if (bufferQueue.empty()) return 0;
        const std::int64_t length =
            (std::ssize(bufferQueue) - 1) * ChunkSize + LastIndex - FirstIndex;
        if (length < 0) ReportNegativeLength();
        return length;
    }

    void Write(Engine::ByteView bytes) override;
    void Write(Engine::ByteView array, int offset, int count);
    void Write(Stream& stream);  // from its position to its end

    // The readable bytes of the first chunk, as Filled, without starting a chunk where none is
    // left.
    Engine::ByteView FirstPiece() const {
        if (bufferQueue.empty()) return {};
        const int end = bufferQueue.size() > 1 ? ChunkSize : LastIndex;
        // Not subspan, whose checks each small frame would pay for.
        return {bufferQueue.front().data() + FirstIndex,
                static_cast<std::size_t>(end - FirstIndex)};
    }

    int Read(std::span<std::uint8_t> into) override {
        // Most frames lie within one chunk.
        const int end = bufferQueue.size() > 1 ? ChunkSize : LastIndex;
        if (into.empty() || bufferQueue.empty() || std::ssize(into) >= end - FirstIndex) {
            return ReadPieces(into);
        }
        std::memcpy(into.data(), bufferQueue.front().data() + FirstIndex, into.size());
        FirstIndex += static_cast<int>(into.size());
        return static_cast<int>(into.size());
    }
    int Read(std::span<std::uint8_t> array, int offset, int count);
    void Read(Stream& stream, int count);  // exactly that many, or throws

    // One piece, of at most a chunk, to the stream or from it. Both ends must outlive the task.
    Engine::Task<> ReadAsync(Stream& stream);
    Engine::Task<int> WriteAsync(Stream& stream);
    using Stream::ReadAsync;
    using Stream::WriteAsync;

    // Only stored.
    std::int64_t Position() const override { return position; }
    void SetPosition(std::int64_t value) override { position = value; }

    // The three below throw.
    bool CanSeek() const override { return false; }
    void Flush() override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    void SetLength(std::int64_t length) override;

private:
    void RestartIfEmpty();
    int ReadPieces(std::span<std::uint8_t> into);
    void ReportNegativeLength() const;

    // Lists, because moving a chunk from one to the other allocates nothing.
    std::list<Chunk> bufferQueue;
    std::list<Chunk> bufferCache;
    Chunk* lastBuffer = nullptr;
    std::int64_t position = 0;
};

}  // namespace NetMessage::Network
