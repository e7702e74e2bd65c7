/*
 * Moves a vector through a stream as one eight-byte block, bit-casting between bytes and floats,
 * so a value comes back bit for bit.
 */
#include "core/extensions/binary_reader_extension.h"

#include <array>
#include <bit>
#include <istream>
#include <ostream>

#include "engine/base/error.h"

namespace BinaryReaderExtension {
namespace {

// The bytes are stored as they lie in memory, so the little-endian format depends on the host;
// another byte order stops the build here.
static_assert(std::endian::native == std::endian::little);
using Stored = std::array<char, 2 * sizeof(float)>;

}  // namespace

Engine::Vector2 ReadVector2(std::istream& reader) {
    Stored bytes{};
    if (!reader.read(bytes.data(), bytes.size()))
        throw Engine::Error("The stream ended inside a vector");
    const auto [x, y] = std::bit_cast<std::array<float, 2>>(bytes);
    return {x, y};
}

void Write(std::ostream& writer, Engine::Vector2 vector) {
    const auto bytes = std::bit_cast<Stored>(std::array{vector.x, vector.y});
    if (!writer.write(bytes.data(), bytes.size()))
        throw Engine::Error("Cannot write a vector to the stream");
}

}  // namespace BinaryReaderExtension
