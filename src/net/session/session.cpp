/*
 * Carries messages between the game code and one channel. Outgoing messages go through Pack, which
 * builds the body in the channel's own stream and passes it to Send; incoming frames arrive at
 * OnRead and go to the network component's dispatcher. Calls wait in requestCallback under an id
 * taken from the shared RpcId, until Dispose completes them or a cancellation drops them. OnBuild
 * has to come first, since it sets the channel that sending and starting rely on.
 */
#include "net/session/session.h"

#include <utility>

#include "core/utils/byte_helper.h"
#include "net/entity/entity.h"
#include "net/messages/opcode_type_component.h"
#include "net/session/network_component.h"
#include "net/tcp/packet_parser.h"
#include "net/utils/guard.h"
#include "net/utils/id_generater.h"

namespace NetMessage {

using Engine::Task;
using Network::AChannel;
namespace Packet = Network::TCP::Packet;

std::int32_t Session::RpcId = 0;

void Session::OnBuild(std::shared_ptr<AChannel> newChannel, ErrorAction onError,
                      ConnectAction onConnect) {
    // Needed before the build returns, because NetworkComponent::AddSession stores the session
    // under this id.
    Id = Utils::IdGenerater::GenerateInstanceId();
    channel = std::move(newChannel);
    requestCallback.clear();

    channel->ErrorCallback().Add([onError](AChannel&, std::int32_t error) { onError(error); });
    channel->ConnectCallback().Add(std::move(onConnect));
    // The channel keeps the session alive through a handler that disposes it, and lets it go when
    // it is disposed, which ends the cycle.
    channel->SetReader(std::static_pointer_cast<Session>(shared_from_this()));
}

NetworkComponent* Session::Network() const {
    return GetOwner<NetworkComponent>();
}

AChannel& Session::Channel() const {
    if (!channel) throw Engine::Error("The session has not been built");
    return *channel;
}

NetworkComponent& Session::RequireOpen() const {
    NetworkComponent* network = Network();
    if (IsDisposed() || !network) throw Engine::Error("session已经被Dispose了");
    return *network;
}

void Session::Start() {
    RequireOpen();
    Channel().Start();
}

void Session::Send(const IMessage& message) {
    const NetMessage::Entity* root = RequireOpen().Entity();
    const auto opcodes = root ? root->GetComponent<OpcodeTypeComponent>() : nullptr;
    if (!opcodes) throw Engine::Error("The session's entity has no OpcodeTypeComponent");
    Send(opcodes->GetOpcode(Type(typeid(message))), message);
}

void Session::Send(std::int32_t opcode, const IMessage& message) {
    RequireOpen();
    Send(opcode, ProtobufStreamHelper::ProtobufOf(message));
}

void Session::Send(std::int32_t opcode, const MessageLite& message) {
    // Each send with an opcode overwrites this member, which is fine because Pack copies it into
    // the stream before returning.
    ByteHelper::WriteTo(opcodeBytes, Packet::OpcodeIndex, opcode);
    Pack(opcodeBytes, message);
}

void Session::Send(const MessageLite& message) {
    Pack({}, message);
}

void Session::Pack(Engine::ByteView prefix, const MessageLite& message) {
    const auto packer = RequireOpen().MessagePacker;
    if (!packer) throw Engine::Error("The network component has no MessagePacker");
    MemoryStream& body = Stream();
    // Emptying the stream also pulls its position back to 0, so the prefix lands at the start. A
    // 4-byte opcode and a 10-byte message give a body of 14 bytes.
    body.SetLength(0);
    body.Write(prefix);
    packer->SerializeTo(message, body);
    body.SetPosition(0);
    Send(body);
}

void Session::Send(MemoryStream& body) {
    RequireOpen();
    Channel().Send(body);
}

// Every frame passes here, so it takes no lambda and no copy.
void Session::OnRead(MemoryStream& frame) {
    if (IsDisposed()) return;
    try {
        // The order of the tests matters: knownNetwork is dereferenced only once it is known to be
        // the present owner. The last test notices a MessageDispatcher that was replaced between
        // frames.
        if (!knownDispatcher || Owner() != knownNetwork ||
            knownDispatcher != knownNetwork->MessageDispatcher) {
            FindDispatcher();
        }
        knownDispatcher->DispatchFrame(*this, frame);
    } catch (...) {
        // Exceptions end here, so a handler that fails does not unwind into the channel that
        // delivered the frame.
        LogCurrentException();
    }
}

[[gnu::noinline]] void Session::FindDispatcher() {
    knownNetwork = &RequireOpen();
    // Stays null when the component has none, so the next frame searches again.
    knownDispatcher = knownNetwork->MessageDispatcher;
    if (!knownDispatcher) throw Engine::Error("The network component has no MessageDispatcher");
}

Task<Session::Response> Session::Call(const IRequest& request, std::stop_token cancellation) {
    // The type is captured by value, because the request may be gone by the time the verdict runs.
    return StartCall(request, cancellation, [type = Type(typeid(request))](auto& response) {
        if (!ErrorCode::IsRpcNeedThrowException(response.Error())) return;
        throw Engine::Error("Rpc Error: {0} {1}", type.ToString(), response.Error());
    });
}

Task<Session::Response> Session::CallWithoutException(const IRequest& request,
                                                      std::stop_token cancellation) {
    return StartCall(request, cancellation, [](const IResponse& response) {
        // Judges by the class of the response and not by its error code: only an ErrorResponse,
        // such as Dispose makes, fails the call.
        if (!dynamic_cast<const ErrorResponse*>(&response)) return;
        throw Engine::Error("session close, errorcode: {0} {1}", response.Error(),
                            response.Message());
    });
}

Task<Session::Response> Session::StartCall(const IRequest& request,
                                           const std::stop_token& cancellation, Verdict verdict) {
    // Adds as unsigned, since signed overflow is undefined: 2147483647 is followed by -2147483648.
    RpcId = static_cast<std::int32_t>(static_cast<std::uint32_t>(RpcId) + 1);
    const std::int32_t id = RpcId;
    if (requestCallback.contains(id)) throw Engine::Error("The call {} is still pending", id);
    // Sent before the call is registered, so a send that throws leaves nothing pending.
    Send(request);
    // A stop_callback made on a stopped token runs at once, and would drop the entry below while
    // `call` still refers to it. The task returned here has no source left to complete it.
    if (cancellation.stop_requested()) return Engine::CompletionSource<Response>().GetTask();

    PendingCall& call = requestCallback[id];
    call.verdict = std::move(verdict);
    // Extracted and not erased: dropping the call destroys its waiters, and perhaps this session.
    call.onCancel.emplace(cancellation, [this, id] { requestCallback.extract(id); });
    return call.source.GetTask();
}

void Session::PendingCall::Complete(const Response& response) {
    // Comes first, so that a waiter resumed below can no longer trigger this call's cancellation.
    onCancel.reset();
    try {
        verdict(*response);
    } catch (const Engine::Error&) {
        return source.SetFailure(std::current_exception());
    }
    source.SetResult(response);
}

void Session::Dispose() {
    if (IsDisposed()) return;
    // Remove drops the component's reference and the channel lets go of its reader, so without
    // this one the session could be destroyed halfway through.
    const auto self = shared_from_this();
    Component::Dispose();  // first, since Remove comes back here
    if (NetworkComponent* network = Network()) network->Remove(Id);

    // A waiter resumes inside this loop, and may cancel the calls that are left.
    while (!requestCallback.empty()) {
        const auto response = std::make_shared<ErrorResponse>();
        response->SetError(Error());
        // Each call leaves the map before its waiter runs, so the loop starts again from whatever
        // is left. No new call can join, because Send throws on a disposed session before
        // StartCall registers anything.
        requestCallback.extract(requestCallback.begin()).mapped().Complete(response);
    }
    // Disposed after the calls have ended, as their responses take the error from the channel.
    if (channel) channel->Dispose();
}

}  // namespace NetMessage
