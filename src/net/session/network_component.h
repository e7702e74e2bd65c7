#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "net/messages/message_packer.h"
#include "net/session/message_dispatcher.h"
#include "net/session/session.h"

namespace NetMessage {

// Owns a transport and the open sessions.
class NetworkComponent : public Component, public IBuild<Network::NetworkProtocol, int> {
public:
    std::shared_ptr<IMessagePacker> MessagePacker;
    std::shared_ptr<IMessageDispatcher> MessageDispatcher;

    ~NetworkComponent() override;

    // `packetSize` is the width of a frame's length field. Throws for any protocol but TCP.
    void OnBuild(Network::NetworkProtocol protocol, int packetSize) override;

    // A session that is not yet started. Throws ArgumentError unless the address is numeric IPv4.
    // A failed connect reports its error, then false.
    std::shared_ptr<Session> Create(std::string_view ip, int port, ErrorAction onError = {},
                                    ConnectAction onConnect = {});
    std::shared_ptr<Session> Create(std::string_view address, ErrorAction onError = {},
                                    ConnectAction onConnect = {});

    // Null for an unknown id.
    std::shared_ptr<Session> Get(std::int64_t id) const;

    // Forgets the session and disposes it.
    virtual void Remove(std::int64_t id);

    int Count() const { return static_cast<int>(sessions.size()); }

    void Update();

    // Disposes every session, then the transport.
    void Dispose() override;

protected:
    std::shared_ptr<Network::AService> Service;

private:
    Network::AService& RequireService() const;
    std::shared_ptr<Session> AddSession(std::shared_ptr<Network::AChannel> channel,
                                        ErrorAction onError, ConnectAction onConnect);

    std::map<std::int64_t, std::shared_ptr<Session>> sessions;
};

// The game's network: four-byte lengths, protobuf and a GameMessageDispatcher.
class GameNetworkComponent : public NetworkComponent, public IBuild<> {
public:
    Network::NetworkProtocol Protocol = Network::NetworkProtocol::TCP;

    using NetworkComponent::OnBuild;
    void OnBuild() override;

    // MessageDispatcher as what the build step made it. Throws if it has been replaced since.
    GameMessageDispatcher& Dispatcher() const;
};

}  // namespace NetMessage
