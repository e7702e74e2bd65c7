#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include "net/streams/circular_buffer.h"
#include "net/streams/memory_stream.h"

// The layout of a frame; see docs/formats/wire.md.
namespace NetMessage::Network::TCP::Packet {

// The two widths that a frame's length field may have.
inline constexpr int PacketSizeLength2 = 2;
inline constexpr int PacketSizeLength4 = 4;

// Offsets within a body.
inline constexpr int OpcodeIndex = 0;
inline constexpr int MessageIndex = 4;

// The lengths that a body may have. With the wide field, more is accepted than is ever sent.
inline constexpr int MinPacketSize = 1;
inline constexpr int MaxPacketSize2 = 65'535;
inline constexpr int MaxSendSize4 = 16 * MaxPacketSize2;
inline constexpr int MaxRecvSize4 = 32 * MaxPacketSize2;

// Whether a received length may be taken. The narrow field cannot hold more than it may.
constexpr bool IsRecvSize(std::int64_t size) {
    return size >= MinPacketSize && size <= MaxRecvSize4;
}

}  // namespace NetMessage::Network::TCP::Packet

namespace NetMessage::Network::TCP {

enum class ParserState { PacketSize, PacketBody };

// Cuts the received bytes into frames. The buffer and the stream must outlive it.
//
// A body that still lacks a chunk or more need not pass through the buffer: the socket may write it
// straight into memory of the parser's own, which the stream takes over, without a copy, once the
// body is whole. So a long body is copied no more often than a bare receive copies it, and the
// stream stays free for the sends made while the body is coming in.
class PacketParser {
public:
    PacketParser(int packetSizeLength, CircularBuffer& buffer, MemoryStream& memoryStream)
        : buffer(buffer), memoryStream(memoryStream), packetSizeLength(packetSizeLength) {}

    // Whether a whole frame is ready. Throws FormatError for a length that is out of range.
    [[gnu::always_inline]] bool Parse() {
        if (isOK) return true;
        return ParseInPlace() || ParsePieces();
    }

    // Takes the frame's body, at position 0. The next frame overwrites it.
    MemoryStream& GetPacket() {
        isOK = false;
        return memoryStream;
    }

    // Where the socket may write up to a chunk of the body, or nothing where the bytes are to go to
    // the buffer. It first moves there what the buffer holds of the body.
    std::span<std::uint8_t> BodyRoom();

    // The socket wrote that many bytes at the start of BodyRoom. Completes the frame, if it was the
    // last of the body.
    void CommitBody(int count);

private:
    // Most small frames lie whole within the first chunk, and are taken straight from it.
    [[gnu::always_inline]] bool ParseInPlace() {
        if (state != ParserState::PacketSize || packetSizeLength != Packet::PacketSizeLength4) {
            return false;
        }
        const Engine::ByteView piece = buffer.FirstPiece();
        if (piece.size() <= Packet::PacketSizeLength4) return false;
        const std::uint32_t size = std::uint32_t{piece[0]} << 24 | std::uint32_t{piece[1]} << 16 |
                                   std::uint32_t{piece[2]} << 8 | piece[3];
        // Strictly within, so that the chunk is released by the general path.
        const std::size_t end = Packet::PacketSizeLength4 + std::size_t{size};
        if (!Packet::IsRecvSize(size) || end >= piece.size()) {
            return false;
        }
        std::memcpy(memoryStream.Reset(size).data(), piece.data() + Packet::PacketSizeLength4,
                    size);
        buffer.FirstIndex += static_cast<int>(end);
        isOK = true;
        return true;
    }

    bool ParsePieces();
    void TakeBody();

    CircularBuffer& buffer;
    MemoryStream& memoryStream;
    const int packetSizeLength;
    int packetSize = 0;
    Engine::Bytes
        body;  // the start of a body that came past the buffer, and the stream's old memory
    int bodyFilled = 0;  // bytes of the current body that are in `body`
    ParserState state = ParserState::PacketSize;
    bool isOK = false;
};

}  // namespace NetMessage::Network::TCP
