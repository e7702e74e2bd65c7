#pragma once

#include <cstdint>

#include "engine/base/delegate.h"
#include "net/messages/any_message.h"
#include "net/streams/memory_stream.h"

namespace NetMessage {

class Session;

// Where the sessions of a network component hand every frame.
class IMessageDispatcher {
public:
    virtual ~IMessageDispatcher() = default;

    virtual void Dispatch(Session& session, std::int32_t opcode, const AnyMessage& message) = 0;

    // A frame as it was received, with opcode 0. A dispatcher that overrides this spares each frame
    // the AnyMessage around it.
    virtual void DispatchFrame(Session& session, MemoryStream& frame) {
        Dispatch(session, 0, frame);
    }
};

// Hands every frame, unparsed, to the game code.
class GameMessageDispatcher final : public IMessageDispatcher {
public:
    using Handler = Engine::Delegate<Session&, std::int32_t, MemoryStream*>;

    // For a frame the opcode argument is always 0: the real one is in the stream's first four
    // bytes. The stream lasts only for the call, and a send on the same session overwrites it.
    Handler handler;

    // Throws without a handler. The handler's stream is null for a message that is not one.
    void Dispatch(Session& session, std::int32_t opcode, const AnyMessage& message) override;
    void DispatchFrame(Session& session, MemoryStream& frame) override;

    // Hands a decoded message to the root entity's MessageDispatcherComponent.
    void Dispatch2(Session& session, std::int32_t opcode, const AnyMessage& message);

private:
    void Run(Session& session, std::int32_t opcode, MemoryStream* stream);
    void KeepRunning();

    // Keeps the handler alive if it replaces itself, at less cost than a copy for each frame.
    Handler _running;
    bool _isRunning = false;
};

}  // namespace NetMessage
