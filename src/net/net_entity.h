#pragma once

// Network messaging.
//
// The game talks to its server in frames of an opcode and a protobuf message (see
// docs/formats/wire.md), through a small tree of components:
//
//     NetEntity
//       GameNetworkComponent          sessions, each over a channel of the TCP service
//       OpcodeTypeComponent           which message type has which opcode
//       MessageDispatcherComponent    handlers by opcode, for game code that wants them
//
// The game code drives it, and every callback comes on the main thread, inside Update:
//
//     NetEntity& net = NetEntity::Instance();
//     if (!net.gameNetworkComponent) net.Build();  // the root outlives a reload of the game module
//     net.GetComponent<OpcodeTypeComponent>()->Register(1001, Type::Of<Login>());
//     net.gameNetworkComponent->Dispatcher().handler = &OnFrame;
//
//     session = net.gameNetworkComponent->Create("127.0.0.1:7000", &OnError, &OnConnect);
//     session->Start();
//     session->Send(login);
//
//     net.Update();  // once a frame
//
// There is no reconnect, heartbeat, time-out or encryption, and replies are not matched to
// requests: those are the game's.

#include <memory>

#include "net/entity/entity.h"
#include "net/messages/message_pool.h"
#include "net/messages/opcode_type_component.h"
#include "net/messages/proto_message.h"
#include "net/session/message_dispatcher_component.h"
#include "net/session/network_component.h"

namespace NetMessage {

// The root of the tree. When the engine shuts down, it closes every session and is unbuilt again.
class NetEntity : public Entity, public IBuild<> {
public:
    std::shared_ptr<GameNetworkComponent> gameNetworkComponent;  // null until built

    static NetEntity& Instance();

    // Run by Build. A second time it throws and changes nothing.
    void OnBuild() override;

    // Drains the main-thread queue, built or not; then receives and sends.
    void Update();

private:
    void Reset();
};

}  // namespace NetMessage
