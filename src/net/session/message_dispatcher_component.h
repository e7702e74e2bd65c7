#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "net/entity/component.h"
#include "net/messages/any_message.h"

namespace NetMessage {

class Session;

struct MessageInfo {
    const std::int32_t Opcode;
    const AnyMessage Message;
};

class IMHandler {
public:
    virtual ~IMHandler() = default;

    virtual void Handle(Session& session, const AnyMessage& message) const = 0;
    virtual Type GetMessageType() const = 0;
};

// A callback as a handler.
class MessageProxy final : public IMHandler {
public:
    using Action = Engine::Delegate<Session&, const AnyMessage&>;

    MessageProxy(Type type, Action action) : type(type), action(std::move(action)) {}

    void Handle(Session& session, const AnyMessage& message) const override {
        action(session, message);
    }
    Type GetMessageType() const override { return type; }

private:
    Type type;
    Action action;
};

// Routes decoded messages to their handlers by opcode, for game code that wants it.
class MessageDispatcherComponent : public Component {
public:
    // Handlers are registered by hand, so there is nothing to load.
    void Load() {}

    // Adds to the opcode's handlers, unless they are another module's: those it replaces, so that
    // the old code of a reloaded game module does not run beside the new.
    void RegisterHandler(std::uint16_t opcode, MessageProxy handler,
                         ModuleId module = &kThisModule);

    // Calls each handler in the order registered. Their failures are logged; so is having none.
    void Handle(Session& session, const MessageInfo& info) const;

private:
    struct Handlers {
        ModuleId module = nullptr;
        std::vector<MessageProxy> list;
    };

    std::unordered_map<std::int32_t, Handlers> handlers;
};

}  // namespace NetMessage
