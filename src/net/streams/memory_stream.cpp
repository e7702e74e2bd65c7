/*
 * Keeps a growing byte array with a length and a position, where the position never passes the
 * length, nor the length the storage. Storage beyond the length may still hold old bytes, since
 * shortening a stream leaves its memory in place. Write goes through Claim, which makes the room
 * and moves the position. The pool hands out such streams and gets them back through the deleter
 * of their shared_ptr.
 */
#include "net/streams/memory_stream.h"

#include <algorithm>

namespace NetMessage {

using namespace Engine;

MemoryStream::MemoryStream(ByteView bytes)
    : _storage(bytes.begin(), bytes.end()), _length(bytes.size()) {}

void MemoryStream::SetLength(std::int64_t length) {
    if (length < 0) throw IndexError("A stream cannot be {} bytes long", length);
    const auto wanted = static_cast<std::size_t>(length);
    if (wanted > _storage.size()) _storage.resize(wanted);
    // Clears what an earlier, longer content left behind: after going from 10 bytes to 4, a length
    // of 8 zeroes bytes 4 to 7.
    if (wanted > _length) std::fill_n(_storage.data() + _length, wanted - _length, 0);
    _length = wanted;
    _position = std::min(_position, _length);
}

void MemoryStream::SetPosition(std::int64_t position) {
    if (position < 0 || position > Length()) {
        throw IndexError("Position {} lies outside a stream of {} bytes", position, _length);
    }
    _position = static_cast<std::size_t>(position);
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    if (origin == SeekOrigin::Current) offset += Position();
    if (origin == SeekOrigin::End) offset += Length();
    // Does the range check, so a seek that fails leaves the position unchanged. With 10 bytes, -4
    // from End gives 6.
    SetPosition(offset);
    return offset;
}

int MemoryStream::Read(std::span<std::uint8_t> into) {
    const std::size_t count = std::min(into.size(), Remaining().size());
    std::ranges::copy(Remaining().first(count), into.begin());
    _position += count;
    return static_cast<int>(count);
}

void MemoryStream::Write(ByteView bytes) {
    // Growing moves the storage, and `bytes` may be a view of it.
    const bool grows = _position + bytes.size() > _storage.size();
    const Bytes copy = grows ? Bytes(bytes.begin(), bytes.end()) : Bytes();
    std::ranges::copy(grows ? ByteView(copy) : bytes, Claim(bytes.size()).begin());
}

std::span<std::uint8_t> MemoryStream::Claim(std::size_t count) {
    const std::size_t end = _position + count;
    if (end > _storage.size()) _storage.resize(end);
    _length = std::max(_length, end);
    // The exchange returns the old position while storing the new one. At position 6 of 8 bytes,
    // claiming 4 makes the length 10 and returns bytes 6 to 9, which are not cleared.
    return GetBuffer().subspan(std::exchange(_position, end), count);
}

void MemoryStream::Adopt(Bytes& storage, std::size_t length) {
    // Checked before the swap, so a failure changes neither side.
    if (length > storage.size()) {
        throw IndexError("{} bytes cannot be taken from {}", length, storage.size());
    }
    _storage.swap(storage);
    _length = length;
    _position = 0;
}

std::shared_ptr<MemoryStream> MemoryStreamPool::GetStream(std::size_t capacity) {
    if (_idle->empty()) _idle->push_back(std::make_unique<MemoryStream>());
    std::unique_ptr<MemoryStream> stream = std::move(_idle->back());
    _idle->pop_back();
    // Reset makes sure of the memory, and SetLength then empties the stream without giving that
    // memory up.
    stream->Reset(capacity);
    stream->SetLength(0);
    // The deleter shares ownership of the idle list, so a stream can still be returned after the
    // pool is gone.
    return {stream.release(), [idle = _idle](MemoryStream* used) { idle->emplace_back(used); }};
}

}  // namespace NetMessage
