#include "net/tcp/packet_parser.h"

#include <array>

namespace NetMessage::Network::TCP {

using namespace Engine;

namespace {

template <std::size_t Width>
std::int32_t ReadBigEndian(CircularBuffer& buffer) {
    std::array<std::uint8_t, Width> field{};
    buffer.Read(field);
    std::uint32_t number = 0;
    for (const std::uint8_t byte : field) number = number << 8 | byte;
    return static_cast<std::int32_t>(number);
}

}  // namespace

bool PacketParser::Parse() {
    if (isOK) return true;
    if (state == ParserState::PacketSize) {
        if (buffer.Length() < packetSizeLength) return false;
        packetSize = ReadPacketSize();
        state = ParserState::PacketBody;
    }
    if (buffer.Length() < packetSize) return false;
    buffer.Read(memoryStream.Reset(packetSize));
    state = ParserState::PacketSize;
    isOK = true;
    return true;
}

inline int PacketParser::ReadPacketSize() {
    if (packetSizeLength == Packet::PacketSizeLength4) {
        const int size = ReadBigEndian<Packet::PacketSizeLength4>(buffer);
        if (size >= Packet::MinPacketSize && size <= Packet::MaxRecvSize4) return size;
        throw FormatError("recv packet size error, 可能是外网探测端口: {0}", size);
    }
    if (packetSizeLength == Packet::PacketSizeLength2) {
        const int size = ReadBigEndian<Packet::PacketSizeLength2>(buffer);
        if (size >= Packet::MinPacketSize) return size;
        throw FormatError("recv packet size error:, 可能是外网探测端口: {0}", size);
    }
    throw ArgumentError("packet size byte count must be 2 or 4!");
}

}  // namespace NetMessage::Network::TCP
