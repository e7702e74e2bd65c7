// A game module in miniature, which the tests load twice.

#include GAME_MESSAGES
#include "net/net_entity.h"

using namespace NetMessage;

using Count = ProtoMessage<game::Count>;

// Answers each Count with one that is greater by `step`.
extern "C" void Startup(int step) {
    constexpr int kOpcode = 7;
    NetEntity& net = NetEntity::Instance();
    // The network is shared by the process, so a later Startup uses the one that is already built.
    if (!net.gameNetworkComponent) net.Build();
    net.GetComponent<OpcodeTypeComponent>()->Register(kOpcode, Type::Of<Count>());

    // `step` is captured by value because the handler outlives this call. With a step of 2, a
    // Count of 5 is answered with 7.
    const auto answer = [step](Session& session, const AnyMessage& message) {
        const auto reply = MessagePool::Instance().Fetch<Count>();
        reply->body.set_value(message.As<game::Count>()->value() + step);
        session.Send(*reply);
        // From here a later Fetch may hand out the same object, so `reply` must not be used after
        // this.
        MessagePool::Instance().Recycle(reply);
    };
    net.GetComponent<MessageDispatcherComponent>()->RegisterHandler(kOpcode,
                                                                    {Type::Of<Count>(), answer});

    net.gameNetworkComponent->Dispatcher().handler = [&net](Session& session, int,
                                                            MemoryStream* frame) {
        // Skips the first four bytes without reading an opcode from them, as each frame is taken
        // to be a Count.
        frame->SetPosition(4);
        const Type type = net.GetComponent<OpcodeTypeComponent>()->GetType(kOpcode);
        const AnyMessage message = session.Network()->MessagePacker->DeserializeFrom(type, *frame);
        net.gameNetworkComponent->Dispatcher().Dispatch2(session, kOpcode, message);
    };
}
