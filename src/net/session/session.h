#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>

#include "engine/base/task.h"
#include "net/messages/message.h"
#include "net/transport/a_channel.h"

namespace NetMessage {

class IMessageDispatcher;
class NetworkComponent;

// Takes an ErrorCode or a SocketError.
using ErrorAction = Engine::Delegate<std::int32_t>;

// Takes whether the connection is up.
using ConnectAction = Engine::Delegate<bool>;

// One connection to the game server, made by NetworkComponent::Create. It stays open, whatever
// errors it reports, until it is disposed, which any of its callbacks may do. Main thread only.
// The reader comes first, so that the channel's call for each frame lands with no adjustment.
class Session : public Network::AChannel::Reader,
                public Component,
                public IBuild<std::shared_ptr<Network::AChannel>, ErrorAction, ConnectAction> {
public:
    using Response = std::shared_ptr<IResponse>;

    // The id of the latest call, on any session.
    static std::int32_t RpcId;

    std::int64_t Id = 0;

    void OnBuild(std::shared_ptr<Network::AChannel> newChannel, ErrorAction onError,
                 ConnectAction onConnect) override;

    // Null once the network component is gone.
    NetworkComponent* Network() const;

    // The channel's.
    std::int32_t Error() const { return Channel().Error; }
    void SetError(std::int32_t error) { Channel().Error = error; }
    const IPEndPoint& RemoteAddress() const { return Channel().RemoteAddress; }
    MemoryStream& Stream() const { return Channel().Stream(); }

    // Connects. What is sent before the connection is up waits for it.
    void Start();

    // A send is queued, and leaves at the next NetEntity::Update. It throws for a body that is too
    // large and on a disposed session, and overwrites the frame that a handler is reading.
    void Send(const IMessage& message);  // with the opcode of its type, or 0 if it has none
    void Send(std::int32_t opcode, const IMessage& message);
    void Send(std::int32_t opcode, const MessageLite& message);
    void Send(const MessageLite& message);  // without any opcode
    void Send(MemoryStream& body);          // at position 0

    // Sends the request as it is. Replies go to the dispatcher like any frame, and matching them is
    // the game code's business: only Dispose ends the task, with an ErrorResponse of the channel's
    // error. Call then fails if IsRpcNeedThrowException, and CallWithoutException always does.
    // A call that is cancelled, which must happen on the main thread, never ends.
    Engine::Task<Response> Call(const IRequest& request, std::stop_token cancellation = {});
    Engine::Task<Response> CallWithoutException(const IRequest& request,
                                                std::stop_token cancellation = {});

    // Leaves the network component, ends the pending calls and closes the socket.
    void Dispose() override;

    // Hands a frame to the dispatcher, and logs its failure. The caller keeps the session alive.
    void OnRead(MemoryStream& frame) override;

private:
    // Throws if the response is to fail the call.
    using Verdict = std::function<void(const IResponse&)>;

    struct PendingCall {
        Verdict verdict;
        Engine::CompletionSource<Response> source;
        std::optional<std::stop_callback<std::function<void()>>> onCancel;

        void Complete(const Response& response);
    };

    Network::AChannel& Channel() const;
    NetworkComponent& RequireOpen() const;
    void Pack(Engine::ByteView prefix, const MessageLite& message);
    void FindDispatcher();
    Engine::Task<Response> StartCall(const IRequest& request, const std::stop_token& cancellation,
                                     Verdict verdict);

    std::shared_ptr<Network::AChannel> channel;
    std::map<std::int32_t, PendingCall> requestCallback;
    std::array<std::uint8_t, sizeof(std::int32_t)> opcodeBytes{};

    // What the last frame was dispatched through, kept to spare each frame a cast and a copy.
    NetworkComponent* knownNetwork = nullptr;
    std::shared_ptr<IMessageDispatcher> knownDispatcher;
};

}  // namespace NetMessage
