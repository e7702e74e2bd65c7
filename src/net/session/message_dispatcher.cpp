#include "net/session/message_dispatcher.h"

#include "net/net_entity.h"

namespace NetMessage {

namespace {

// Apart, so that building the message costs the frames nothing.
[[noreturn, gnu::noinline]] void RefuseWithoutHandler() {
    throw Engine::Error("A frame arrived, but the dispatcher has no handler");
}

}  // namespace

// Inside both callers, since every frame passes here.
[[gnu::always_inline]] inline void GameMessageDispatcher::Run(Session& session, std::int32_t opcode,
                                                              MemoryStream* stream) {
    if (!handler) RefuseWithoutHandler();
    if (_isRunning) return handler(session, opcode, stream);

    if (_running != handler) KeepRunning();
    _isRunning = true;
    try {
        _running.CallKept(session, opcode, stream);
    } catch (...) {
        _isRunning = false;
        throw;
    }
    _isRunning = false;
}

void GameMessageDispatcher::Dispatch(Session& session, std::int32_t opcode,
                                     const AnyMessage& message) {
    Run(session, opcode, message.As<MemoryStream>());
}

void GameMessageDispatcher::DispatchFrame(Session& session, MemoryStream& frame) {
    Run(session, 0, &frame);
}

// Apart, since the handler seldom changes and a copy needs much of what the frame's call does not.
[[gnu::noinline]] void GameMessageDispatcher::KeepRunning() {
    _running = handler;
}

void GameMessageDispatcher::Dispatch2(Session& session, std::int32_t opcode,
                                      const AnyMessage& message) {
    const auto registry = NetEntity::Instance().GetComponent<MessageDispatcherComponent>();
    if (!registry) throw Engine::Error("NetEntity has not been built");
    registry->Handle(session, {opcode, message});
}

}  // namespace NetMessage
