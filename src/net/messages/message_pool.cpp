/*
 * Reuses messages first in, first out, from one queue for each type, and creates one only when
 * that queue is empty.
 */
#include "net/messages/message_pool.h"

#include <utility>

#include "core/singleton.h"

namespace NetMessage {

MessagePool& MessagePool::Instance() {
    return Quenmar::Singleton<MessagePool>::Instance();
}

AnyMessage MessagePool::Fetch(Type type) {
    std::deque<AnyMessage>& idle = dictionary[type];
    if (idle.empty()) return type.Create();
    AnyMessage oldest = std::move(idle.front());
    idle.pop_front();
    return oldest;
}

void MessagePool::Recycle(AnyMessage message) {
    if (!message.IsShared()) {
        throw Engine::ArgumentError("Only a message held by a shared_ptr can be recycled");
    }
    // std::move is only a cast here, so GetType still reads the full message before push_back
    // takes it.
    dictionary[message.GetType()].push_back(std::move(message));
}

}  // namespace NetMessage
