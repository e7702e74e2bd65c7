/*
 * Queues bytes in 8192-byte chunks, with FirstIndex marking the read end in the first chunk and
 * LastIndex the write end in the last. Readers take a view from Filled and then Consume it;
 * writers fill Room and then advance LastIndex, through Commit or directly. Chunks move between
 * bufferQueue and bufferCache as they fill up and are read out. The queue may run empty, and the
 * next access through First, Last or Room then starts a chunk and resets both indexes.
 */
#include "net/streams/circular_buffer.h"

#include <algorithm>

#include "core/logs/log.h"

namespace NetMessage::Network {

using namespace Engine;

namespace {

// Being noreturn, it lets Seek end without a return statement.
[[noreturn]] void Refuse(std::string_view operation) {
    throw Error("CircularBuffer::{} is not implemented", operation);
}

// As much of the start of `bytes` as there is, up to `count`.
template <class Byte>
std::span<Byte> AtMost(std::span<Byte> bytes, std::int64_t count) {
    // The clamp turns a negative count into an empty span.
    return bytes.first(std::clamp<std::int64_t>(count, 0, std::ssize(bytes)));
}

}  // namespace

CircularBuffer::CircularBuffer() {
    AddLast();
}

CircularBuffer::Chunk& CircularBuffer::First() {
    RestartIfEmpty();
    return bufferQueue.front();
}

CircularBuffer::Chunk& CircularBuffer::Last() {
    RestartIfEmpty();
    return *lastBuffer;
}

// The indexes belong to a chunk that is gone; kept, they would bring its old bytes back.
void CircularBuffer::RestartIfEmpty() {
    if (!bufferQueue.empty()) return;
    AddLast();
    FirstIndex = LastIndex = 0;
}

void CircularBuffer::AddLast() {
    if (bufferCache.empty()) bufferCache.emplace_back();
    // Splicing relinks the list node, so the chunk is neither copied nor cleared, and lastBuffer
    // stays valid while the chunk moves between the lists.
    bufferQueue.splice(bufferQueue.end(), bufferCache, bufferCache.begin());
    lastBuffer = &bufferQueue.back();
}

void CircularBuffer::RemoveFirst() {
    if (bufferQueue.empty()) throw Error("The buffer has no chunk to remove");
    // Leaves lastBuffer alone. If this was the only chunk, lastBuffer now points into the cache,
    // which is why Last restarts an empty queue first.
    bufferCache.splice(bufferCache.end(), bufferQueue, bufferQueue.begin());
}

ByteView CircularBuffer::Filled() {
    const ByteView first = First();
    // With two chunks, FirstIndex 8000 and LastIndex 100, Length is 292, but only the 192 bytes
    // left in the first chunk are returned.
    return AtMost(first.subspan(FirstIndex), Length());
}

void CircularBuffer::Consume(int count) {
    // `count` may not exceed what Filled returned: the index goes back to 0 at the chunk's end,
    // and any excess would be lost.
    FirstIndex += count;
    if (FirstIndex < ChunkSize) return;
    FirstIndex = 0;
    RemoveFirst();
}

std::span<std::uint8_t> CircularBuffer::Room() {
    RestartIfEmpty();
    // Write can leave LastIndex at 8192. Committing nothing then adds a fresh chunk, so the span
    // returned is never empty.
    Commit(0);
    return std::span<std::uint8_t>(Last()).subspan(LastIndex);
}

void CircularBuffer::Commit(int count) {
    LastIndex += count;
    if (LastIndex < ChunkSize) return;
    AddLast();
    LastIndex = 0;
}

// Writes move LastIndex by themselves, so that a chunk is added only when there are bytes for it.
void CircularBuffer::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // With LastIndex at 8000, 500 bytes go in as 192 and then 308 in a new chunk, where
        // LastIndex ends at 308.
        const auto piece = AtMost(Room(), std::ssize(bytes));
        std::memcpy(piece.data(), bytes.data(), piece.size());
        LastIndex += static_cast<int>(piece.size());
        bytes = bytes.subspan(piece.size());
    }
}

void CircularBuffer::Write(ByteView array, int offset, int count) {
    // Returns before the range check, so an offset out of range passes when there is nothing to
    // write.
    if (count <= 0) return;
    RequireRange(array.size(), offset, count);
    Write(array.subspan(offset, count));
}

void CircularBuffer::Write(Stream& stream) {
    for (std::int64_t left = stream.Length() - stream.Position(); left > 0;) {
        const int count = stream.Read(AtMost(Room(), left));
        // Without this, a stream that stops short of its Length would keep the loop running
        // forever. Pieces already copied stay in the buffer.
        if (count <= 0) throw Error("The stream ended {} bytes before its length", left);
        LastIndex += count;
        left -= count;
    }
}

int CircularBuffer::ReadPieces(std::span<std::uint8_t> into) {
    // Limited to what is stored, so Filled has bytes on each pass and the result may be less than
    // was asked for.
    into = AtMost(into, Length());
    for (auto left = into; !left.empty();) {
        const ByteView piece = AtMost(Filled(), std::ssize(left));
        std::memcpy(left.data(), piece.data(), piece.size());
        Consume(static_cast<int>(piece.size()));
        left = left.subspan(piece.size());
    }
    return static_cast<int>(into.size());
}

int CircularBuffer::Read(std::span<std::uint8_t> array, int offset, int count) {
    // Widened to 64 bits so that the sum cannot overflow. Negative values that pass here are
    // caught by RequireRange.
    if (std::ssize(array) < std::int64_t{offset} + count) {
        throw IndexError("bufferList length < coutn, buffer length: {0} {1} {2}", array.size(),
                         offset, count);
    }
    RequireRange(array.size(), offset, count);
    return Read(array.subspan(offset, count));
}

void CircularBuffer::Read(Stream& stream, int count) {
    // Checked before any byte moves, so a short buffer is left as it was.
    if (Length() < count) throw IndexError("bufferList length < count, {0} {1}", Length(), count);
    while (count > 0) {
        const ByteView piece = AtMost(Filled(), count);
        stream.Write(piece);
        Consume(static_cast<int>(piece.size()));
        count -= static_cast<int>(piece.size());
    }
}

Task<> CircularBuffer::ReadAsync(Stream& stream) {
    const ByteView piece = Filled();
    co_await stream.WriteAsync(piece);
    // Consumed only after the write has finished, so a write that fails leaves the bytes queued.
    // Until then the stream reads from the chunk itself, and nothing else may consume it.
    Consume(static_cast<int>(piece.size()));
}

Task<int> CircularBuffer::WriteAsync(Stream& stream) {
    // The stream fills the chunk in place, so no other write may use the buffer until this one is
    // committed.
    const int count = co_await stream.ReadAsync(Room());
    if (count > 0) Commit(count);
    co_return count;
}

void CircularBuffer::Flush() {
    Refuse("Flush");
}

std::int64_t CircularBuffer::Seek(std::int64_t, SeekOrigin) {
    Refuse("Seek");
}

void CircularBuffer::SetLength(std::int64_t) {
    Refuse("SetLength");
}

void CircularBuffer::ReportNegativeLength() const {
    // Only logs; Length still returns the negative value, which AtMost treats as 0.
    Framework::Log::System().E("CircularBuffer count < 0: {0}, {1}, {2}", bufferQueue.size(),
                               LastIndex, FirstIndex);
}

}  // namespace NetMessage::Network
