#include "net/tcp/t_channel.h"

#include <utility>

#include "core/logs/log.h"
#include "core/one_thread_synchronization_context.h"
#include "core/utils/byte_helper.h"
#include "net/tcp/t_service.h"

// Whoever enters a private function here keeps the channel alive: the service, or `keepAlive`.

namespace NetMessage::Network::TCP {

TChannel::TChannel(const IPEndPoint& remoteAddress, TService& service)
    : AChannel(service, remoteAddress),
      packetSizeLength(service.PacketSizeLength),
      memoryStream(service.MemoryStreamManager.GetStream(Packet::MaxPacketSize2)),
      parser(packetSizeLength, recvBuffer, *memoryStream),
      socket(std::make_unique<Socket>()) {
    innArgs.completed = outArgs.completed = [this](SocketArgs& args) { OnComplete(args); };
}

void TChannel::Dispose() {
    if (IsDisposed()) return;
    const auto self = shared_from_this();
    socket.reset();
    AChannel::Dispose();
    memoryStream.reset();
}

MemoryStream& TChannel::Stream() {
    if (!memoryStream) throw Engine::Error("A disposed channel has no stream");
    return *memoryStream;
}

void TChannel::Start() {
    if (!socket) throw Engine::Error("A disposed channel cannot be started");
    if (isConnected) {
        // Left to the service's Update, so that no frame overtakes the connect callback.
        if (!std::exchange(isRecving, true)) isRecvDue = true;
        MarkNeedStartSend();
    } else if (!std::exchange(isConnecting, true)) {
        const auto self = shared_from_this();
        if (socket->Connect(RemoteAddress, outArgs)) return OnConnectComplete();
        outArgs.keepAlive = self;
    }
}

void TChannel::Wait(SocketArgs& args) {
    args.keepAlive = shared_from_this();
    socket->Wait(args);
}

// On the socket thread. What is posted holds no more than std::function stores in place.
void TChannel::OnComplete(SocketArgs& args) {
    auto& queue = Utils::OneThreadSynchronizationContext::Instance();
    queue.Post([this, &args] {
        const auto self = std::move(args.keepAlive);
        switch (args.lastOperation) {
            case SocketOperation::Connect: return OnConnectComplete();
            case SocketOperation::Receive: return OnRecvReady();
            case SocketOperation::Send: return OnSendReady();
            case SocketOperation::None: throw Engine::Error("socket error: {0}", "None");
        }
    });
}

void TChannel::OnConnectComplete() {
    isConnecting = false;
    const bool succeeded = CheckOutcome(outArgs);
    if (succeeded) {
        isConnected = true;
        Start();
    }
    OnConnect(succeeded);
}

void TChannel::OnRecvReady() {
    if (CheckOutcome(innArgs)) StartRecv();
}

void TChannel::OnSendReady() {
    if (CheckOutcome(outArgs)) StartSend();
}

// Once an update, after the queue: spends what is left of this update's budget, then renews it.
void TChannel::UpdateRecv() {
    if (std::exchange(isRecvDue, false) && socket) StartRecv();
    recvTimeLeft = kRecvBudget;
}

void TChannel::StartRecv() {
    // A listener may go on reading the stream after it has disposed the channel.
    const auto stream = memoryStream;
    Clock::time_point now = Clock::now();
    const Clock::time_point deadline = now + recvTimeLeft;

    while (now < deadline) {
        const std::span<std::uint8_t> body = parser.BodyRoom();
        if (body.empty()) {
            const auto room = static_cast<int>(recvBuffer.Room().size());
            innArgs.SetBuffer(recvBuffer.Last(), recvBuffer.LastIndex, room);
        } else {
            innArgs.SetBuffer(body, 0, static_cast<int>(body.size()));
        }
        if (!socket->Receive(innArgs)) {
            if (now >= quietFrom) return Wait(innArgs);
            break;
        }
        if (!CheckTransfer(innArgs)) return;
        if (body.empty()) {
            recvBuffer.Commit(innArgs.bytesTransferred);
        } else {
            parser.CommitBody(innArgs.bytesTransferred);
        }
        if (!DeliverFrames()) return;

        now = Clock::now();
        recvTimeLeft = deadline - now;
        quietFrom = now + kQuietTime;
    }
    isRecvDue = true;
}

// Whether to go on receiving.
bool TChannel::DeliverFrames() {
    try {
        FrameBurst burst(*this);
        while (socket && parser.Parse()) burst.OnRead(parser.GetPacket());
        return socket != nullptr;
    } catch (const Engine::Error& badFrame) {
        Framework::Log::System().E("ip: {0} {1}", RemoteAddress.ToString(), badFrame.what());
        OnError(ErrorCode::ERR_SocketError);
        return false;
    }
}

void TChannel::Send(MemoryStream& stream) {
    if (IsDisposed()) throw Engine::Error("TChannel已经被Dispose, 不能发送消息");
    WritePacketSize(stream.Length());
    if (stream.Position() != 0) {
        throw Engine::ArgumentError("A stream to send must be at position 0, not {}",
                                    stream.Position());
    }
    sendBuffer.Write(packetSizeCache, 0, packetSizeLength);
    sendBuffer.Write(stream);
    MarkNeedStartSend();
}

void TChannel::WritePacketSize(std::int64_t length) {
    const auto write = [&](auto field, int limit) {
        if (length > limit) throw Engine::ArgumentError("send packet too large: {0}", length);
        ByteHelper::WriteTo(packetSizeCache, 0, field);
    };
    switch (packetSizeLength) {
        case Packet::PacketSizeLength4:
            return write(static_cast<std::uint32_t>(length), Packet::MaxSendSize4);
        case Packet::PacketSizeLength2:
            return write(static_cast<std::uint16_t>(length), Packet::MaxPacketSize2);
        default: throw Engine::ArgumentError("packet size must be 2 or 4!");
    }
}

// The service disposes its channels before it goes, so a live channel always has one.
void TChannel::MarkNeedStartSend() {
    static_cast<TService&>(*Service()).MarkNeedStartSend(Id);
}

// A failure leaves isSending set, which keeps the service from ever starting this channel again.
void TChannel::StartSend() {
    if (!isConnected) return;
    isSending = true;
    while (sendBuffer.Length() > 0) {
        const auto filled = static_cast<int>(sendBuffer.Filled().size());
        outArgs.SetBuffer(sendBuffer.First(), sendBuffer.FirstIndex, filled);
        if (!socket->Send(outArgs)) return Wait(outArgs);
        if (!CheckTransfer(outArgs)) return;
        sendBuffer.Consume(outArgs.bytesTransferred);
    }
    isSending = false;
}

// Whether the channel is still open and the operation succeeded. Reports a failure.
bool TChannel::CheckOutcome(const SocketArgs& args) {
    if (!socket) return false;
    if (args.error == SocketError::Success) return true;
    OnError(args.error);
    return false;
}

bool TChannel::CheckTransfer(const SocketArgs& args) {
    if (!CheckOutcome(args)) return false;
    if (args.bytesTransferred > 0) return true;
    OnError(ErrorCode::ERR_PeerDisconnect);
    return false;
}

}  // namespace NetMessage::Network::TCP
