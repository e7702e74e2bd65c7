/*
 * Opens sessions over a TCP service and keeps them by id until they are removed or the component
 * is disposed. OnBuild has to run first, because both forms of Create take their channel from the
 * service made there. Disposal runs both ways: Remove disposes the session, and the session's own
 * Dispose calls Remove, so the entry leaves the map before the session is disposed.
 */
#include "net/session/network_component.h"

#include <utility>

#include "net/entity/component_factory.h"
#include "net/tcp/packet_parser.h"
#include "net/tcp/t_service.h"

namespace NetMessage {

using namespace Network;
using Engine::Error;

namespace {

std::string NameOf(NetworkProtocol protocol) {
    switch (protocol) {
        case NetworkProtocol::KCP: return "KCP";
        case NetworkProtocol::TCP: return "TCP";
        case NetworkProtocol::WebSocket: return "WebSocket";
    }
    // Reached by a value outside the enumerators, which is then named by its number.
    return std::to_string(static_cast<int>(protocol));
}

}  // namespace

NetworkComponent::~NetworkComponent() {
    // Virtual calls in a destructor stop at this class, so the qualified name says which Dispose
    // runs. After an earlier Dispose it returns at once.
    NetworkComponent::Dispose();
}

void NetworkComponent::OnBuild(NetworkProtocol protocol, int packetSize) {
    if (protocol != NetworkProtocol::TCP) {
        throw Error("not implement protocol {0}", NameOf(protocol));
    }
    Service = std::make_shared<TCP::TService>(packetSize);
}

std::shared_ptr<Session> NetworkComponent::Create(std::string_view ip, int port,
                                                  ErrorAction onError, ConnectAction onConnect) {
    return AddSession(RequireService().ConnectChannel(ip, port), onError, onConnect);
}

std::shared_ptr<Session> NetworkComponent::Create(std::string_view address, ErrorAction onError,
                                                  ConnectAction onConnect) {
    return AddSession(RequireService().ConnectChannel(address), onError, onConnect);
}

AService& NetworkComponent::RequireService() const {
    // Tested first, since Dispose leaves Service set and the null check alone would let a disposed
    // transport through.
    if (IsDisposed()) throw Error("The network component has been disposed");
    if (!Service) throw Error("The network component has not been built");
    return *Service;
}

std::shared_ptr<Session> NetworkComponent::AddSession(std::shared_ptr<AChannel> channel,
                                                      ErrorAction onError,
                                                      ConnectAction onConnect) {
    auto session =
        ComponentFactory::CreateWithOwner<Session, std::shared_ptr<AChannel>, ErrorAction,
                                          ConnectAction>(this, channel, onError, onConnect, true);
    // Session::OnBuild has set the id by now. A duplicate leaves the session already stored in
    // place.
    if (!sessions.emplace(session->Id, session).second) {
        throw Error("The session id {} is taken", session->Id);
    }
    return session;
}

std::shared_ptr<Session> NetworkComponent::Get(std::int64_t id) const {
    const auto found = sessions.find(id);
    return found == sessions.end() ? nullptr : found->second;
}

void NetworkComponent::Remove(std::int64_t id) {
    // The extracted node holds the session until its Dispose returns, and the nested Remove finds
    // nothing.
    if (const auto entry = sessions.extract(id)) entry.mapped()->Dispose();
}

void NetworkComponent::Update() {
    if (Service) Service->Update();
}

void NetworkComponent::Dispose() {
    if (IsDisposed()) return;
    // Null when the destructor calls, where shared_from_this would throw. Otherwise it keeps the
    // component alive if a callback drops the last other reference.
    const auto self = weak_from_this().lock();
    // First, so that the waiter of a pending call cannot open a session that would be left behind.
    Component::Dispose();
    // Loops over a copy, because a session being disposed may take its own entry out of
    // `sessions`.
    for (const auto& [id, session] : std::map(sessions)) session->Dispose();
    if (Service) Service->Dispose();
}

void GameNetworkComponent::OnBuild() {
    MessagePacker = std::make_shared<ProtobufPacker>();
    MessageDispatcher = std::make_shared<GameMessageDispatcher>();
    OnBuild(Protocol, TCP::Packet::PacketSizeLength4);
}

GameMessageDispatcher& GameNetworkComponent::Dispatcher() const {
    // Casting a null MessageDispatcher gives null, so this also throws before the build.
    auto* dispatcher = dynamic_cast<GameMessageDispatcher*>(MessageDispatcher.get());
    if (!dispatcher) throw Error("MessageDispatcher is not a GameMessageDispatcher");
    return *dispatcher;
}

}  // namespace NetMessage
