/*
 * Keeps a list of handlers for each opcode, owned by one module at a time, and runs the whole list
 * for each message.
 */
#include "net/session/message_dispatcher_component.h"

#include "core/logs/log.h"
#include "net/session/session.h"
#include "net/utils/guard.h"

namespace NetMessage {

void MessageDispatcherComponent::RegisterHandler(std::uint16_t opcode, MessageProxy handler,
                                                 ModuleId module) {
    Handlers& ofOpcode = handlers[opcode];
    // exchange stores the new module and returns the old: if one module added two handlers and
    // another now adds one, only the last remains.
    if (std::exchange(ofOpcode.module, module) != module) ofOpcode.list.clear();
    ofOpcode.list.push_back(std::move(handler));
}

void MessageDispatcherComponent::Handle(Session& session, const MessageInfo& info) const {
    const auto found = handlers.find(info.Opcode);
    if (found == handlers.end()) {
        return Framework::Log::System().E("消息没有处理: {0}", info.Opcode);
    }
    // A handler may register another, or dispose the session that the next one is given.
    const auto keepAlive = session.weak_from_this().lock();
    // Copied because registering from a handler can reallocate or clear the list. A handler added
    // meanwhile runs from the next message on.
    const std::vector<MessageProxy> snapshot = found->second.list;
    for (const MessageProxy& handler : snapshot) {
        // Guarded one by one, so that a failing handler does not stop those after it.
        Guard([&] { handler.Handle(session, info.Message); });
    }
}

}  // namespace NetMessage
