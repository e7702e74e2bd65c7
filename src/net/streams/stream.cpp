/*
 * Supplies the default asynchronous calls, which do the synchronous work directly, and the shared
 * range check.
 */
#include "net/streams/stream.h"

namespace NetMessage {

using namespace Engine;

Task<int> Stream::ReadAsync(std::span<std::uint8_t> into) {
    co_return Read(into);
}

Task<> Stream::WriteAsync(ByteView bytes) {
    Write(bytes);
    co_return;
}

void RequireRange(std::size_t size, int offset, int count) {
    // Negatives are ruled out before the casts, so the unsigned sum cannot wrap.
    if (offset < 0 || count < 0 || std::size_t(offset) + std::size_t(count) > size) {
        throw IndexError("{} bytes from offset {} do not lie within {}", count, offset, size);
    }
}

}  // namespace NetMessage
