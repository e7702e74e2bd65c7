#pragma once

// The TCP transport.
//
// Handing each 8192-byte piece from a socket thread to the main thread would move one piece a
// frame. So the main thread reads and writes the socket itself, for as long as that does not block;
// the socket thread only waits until the socket is ready again, and says so through the main-thread
// queue. A fast peer could keep such a read going for ever, so a channel receives for kRecvBudget
// in one update, and goes on at the next. While bytes keep coming it does not wait at all, but
// looks again at each update, which costs far less than waking a thread.
//
// Each receive takes at most a chunk: into the receive buffer, or, for the middle of a long body,
// straight into the parser's memory for it.

#include <array>
#include <chrono>
#include <memory>

#include "net/tcp/packet_parser.h"
#include "net/tcp/socket.h"
#include "net/transport/a_channel.h"

namespace NetMessage::Network::TCP {

class TService;

// A client's TCP connection, made by TService::ConnectChannel. A failed receive ends receiving and
// a failed send ends sending, but only Dispose closes the socket.
class TChannel final : public AChannel {
public:
    // Counts the listeners' time too. It is checked between pieces, so each update takes one.
    static constexpr std::chrono::milliseconds kRecvBudget{2};

    // After this long without a byte, the socket thread takes over the watch.
    static constexpr std::chrono::milliseconds kQuietTime{100};

    TChannel(const IPEndPoint& remoteAddress, TService& service);

    void Dispose() override;
    MemoryStream& Stream() override;
    void Start() override;

    // Nothing reaches the socket before the service's next Update.
    void Send(MemoryStream& stream) override;

    bool IsSending() const { return isSending; }

private:
    friend TService;

    using Clock = std::chrono::steady_clock;

    void Wait(SocketArgs& args);
    void OnComplete(SocketArgs& args);
    void OnConnectComplete();
    void OnRecvReady();
    void OnSendReady();

    void UpdateRecv();
    void StartRecv();
    bool DeliverFrames();

    void WritePacketSize(std::int64_t length);
    void MarkNeedStartSend();
    void StartSend();

    bool CheckOutcome(const SocketArgs& args);
    bool CheckTransfer(const SocketArgs& args);

    const int packetSizeLength;
    std::array<std::uint8_t, Packet::PacketSizeLength4> packetSizeCache{};
    CircularBuffer recvBuffer;
    CircularBuffer sendBuffer;
    std::shared_ptr<MemoryStream> memoryStream;
    PacketParser parser;

    SocketArgs innArgs;              // receives
    SocketArgs outArgs;              // connects, then sends
    std::unique_ptr<Socket> socket;  // null once disposed

    bool isConnecting = false;
    bool isConnected = false;
    bool isSending = false;
    bool isRecving = false;
    bool isRecvDue = false;  // the service, and no wait, is to go on receiving
    Clock::duration recvTimeLeft = kRecvBudget;
    Clock::time_point quietFrom;
};

}  // namespace NetMessage::Network::TCP
