/*
 * Assembles frames that arrive in pieces, through the receive buffer or written by the socket
 * straight into `body`. ParsePieces reads a length once, keeps it in packetSize, and returns false
 * until the rest of the body is buffered. BodyRoom and CommitBody fill a long body from the socket
 * instead, and either path may complete the frame.
 */
#include "net/tcp/packet_parser.h"

#include <arpa/inet.h>

namespace NetMessage::Network::TCP {

using namespace Engine;

namespace {

template <class Field>
Field ReadField(CircularBuffer& buffer) {
    Field field = 0;
    buffer.Read({reinterpret_cast<std::uint8_t*>(&field), sizeof field});
    return field;
}

// Apart from the parser, whose every frame would otherwise pay for building the message.
[[noreturn, gnu::noinline]] void RefuseSize(int width, int size) {
    switch (width) {
        case Packet::PacketSizeLength4:
            throw FormatError("recv packet size error, 可能是外网探测端口: {0}", size);
        case Packet::PacketSizeLength2:
            throw FormatError("recv packet size error:, 可能是外网探测端口: {0}", size);
        default: throw ArgumentError("packet size byte count must be 2 or 4!");
    }
}

// A wide length above 2^31 - 1 turns negative in the cast and so fails the range check. An unknown
// width leaves 0, which fails it too and ends in the default case of RefuseSize.
int ReadPacketSize(CircularBuffer& buffer, int width) {
    int size = 0;
    if (width == Packet::PacketSizeLength4) {
        size = static_cast<int>(ntohl(ReadField<std::uint32_t>(buffer)));
    } else if (width == Packet::PacketSizeLength2) {
        size = ntohs(ReadField<std::uint16_t>(buffer));
    }
    if (!Packet::IsRecvSize(size)) RefuseSize(width, size);
    return size;
}

}  // namespace

bool PacketParser::ParsePieces() {
    if (state == ParserState::PacketSize) {
        if (buffer.Length() < packetSizeLength) return false;
        packetSize = ReadPacketSize(buffer, packetSizeLength);
        state = ParserState::PacketBody;
    }
    if (buffer.Length() < packetSize - bodyFilled) return false;
    if (bodyFilled == 0) {
        buffer.Read(memoryStream.Reset(packetSize));
    } else {
        buffer.Read(std::span(body).subspan(bodyFilled, packetSize - bodyFilled));
        TakeBody();
    }
    state = ParserState::PacketSize;
    isOK = true;
    return true;
}

std::span<std::uint8_t> PacketParser::BodyRoom() {
    // A chunk or more must still be missing once the buffered bytes are moved, or the returned
    // span would run past the body. With 8192-byte chunks, a body of 20000 with 5000 buffered
    // lacks 15000, so bytes 5000 to 13191 are offered; once they are filled, the last 6808 go
    // through the buffer.
    if (isOK || state != ParserState::PacketBody ||
        packetSize - bodyFilled - buffer.Length() < CircularBuffer::ChunkSize) {
        return {};
    }
    if (bodyFilled == 0 && std::ssize(body) < packetSize) body.resize(packetSize);
    bodyFilled += buffer.Read(std::span(body).subspan(bodyFilled, packetSize - bodyFilled));
    return std::span(body).subspan(bodyFilled, CircularBuffer::ChunkSize);
}

void PacketParser::CommitBody(int count) {
    bodyFilled += count;
    if (bodyFilled < packetSize) return;
    TakeBody();
    state = ParserState::PacketSize;
    isOK = true;
}

// Swaps the memories, so that the stream's goes on to the next long body and nothing is allocated.
void PacketParser::TakeBody() {
    memoryStream.Adopt(body, packetSize);
    bodyFilled = 0;
}

}  // namespace NetMessage::Network::TCP
