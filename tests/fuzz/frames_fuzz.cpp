// The frame parser, fed in pieces, must find what a plain reading of the whole input finds. The
// first byte chooses the width of the length field, and the second the size of the pieces.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "net/tcp/packet_parser.h"

namespace {

using namespace Engine;
using namespace NetMessage::Network;

// Bodies found before a refusal count as well, so both readers must agree on how far they got.
struct Outcome {
    std::vector<Bytes> bodies;
    bool refused = false;

    bool operator==(const Outcome&) const = default;
};

// The plain reading. An unfinished frame at the end is no error: its bytes are left over and
// `refused` stays false.
Outcome ReadWhole(ByteView input, std::size_t width) {
    Outcome outcome;
    while (input.size() >= width) {
        std::size_t length = 0;
        // The highest byte comes first: 1 and 2 give 258.
        for (const std::uint8_t byte : input.first(width)) length = length * 256 + byte;
        input = input.subspan(width);
        // The length is judged before the body is looked for, so a bad length is refused even when
        // nothing follows it. Two bytes reach 65535 at most, so the upper limit matters only for a
        // width of four.
        outcome.refused = length == 0 || length > 2'097'120;
        if (outcome.refused || length > input.size()) break;
        outcome.bodies.emplace_back(input.begin(), input.begin() + length);
        input = input.subspan(length);
    }
    return outcome;
}

Outcome ParseInPieces(ByteView input, int width, std::size_t pieceSize) {
    CircularBuffer buffer;
    NetMessage::MemoryStream stream;
    TCP::PacketParser parser(width, buffer, stream);
    Outcome outcome;
    try {
        while (!input.empty()) {
            const auto room = buffer.Room();
            const std::size_t count = std::min({pieceSize, room.size(), input.size()});
            std::ranges::copy(input.first(count), room.begin());
            buffer.Commit(static_cast<int>(count));
            input = input.subspan(count);
            // One piece may complete several frames or none. Taking them out before the next copy
            // also makes room in the buffer.
            while (parser.Parse()) {
                const ByteView body = parser.GetPacket().Remaining();
                outcome.bodies.emplace_back(body.begin(), body.end());
            }
        }
    } catch (const FormatError&) {
        outcome.refused = true;
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = data[0] % 2 == 0 ? 4 : 2;
    // The square spreads the sizes from 1 to 65026: a byte of 0 feeds single bytes, a byte of 3
    // pieces of 10.
    const std::size_t pieceSize = 1 + data[1] * data[1];
    const ByteView input(data + 2, size - 2);
    if (ParseInPieces(input, width, pieceSize) != ReadWhole(input, width)) std::abort();
    return 0;
}
