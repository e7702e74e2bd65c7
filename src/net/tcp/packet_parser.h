#pragma once

#include <cstdint>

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

}  // namespace NetMessage::Network::TCP::Packet

namespace NetMessage::Network::TCP {

enum class ParserState { PacketSize, PacketBody };

// Cuts the received bytes into frames. The buffer and the stream must outlive it.
class PacketParser {
public:
    PacketParser(int packetSizeLength, CircularBuffer& buffer, MemoryStream& memoryStream)
        : buffer(buffer), memoryStream(memoryStream), packetSizeLength(packetSizeLength) {}

    // Whether a whole frame is ready. Throws FormatError for a length that is out of range.
    bool Parse();

    // Takes the frame's body, at position 0. The next frame overwrites it.
    MemoryStream& GetPacket() {
        isOK = false;
        return memoryStream;
    }

private:
    CircularBuffer& buffer;
    MemoryStream& memoryStream;
    const int packetSizeLength;
    int packetSize = 0;
    ParserState state = ParserState::PacketSize;
    bool isOK = false;
};

}  // namespace NetMessage::Network::TCP
