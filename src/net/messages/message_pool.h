#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "net/messages/any_message.h"

namespace NetMessage {

// Keeps messages for reuse, by exact type, without a bound and without clearing them.
class MessagePool {
public:
    static MessagePool& Instance();

    // The oldest idle one, or a new one.
    AnyMessage Fetch(Type type);

    template <class T>
    std::shared_ptr<T> Fetch() {
        return Fetch(Type::Of<T>()).template Share<T>();
    }

    // Throws ArgumentError for a message that is null or only borrowed.
    void Recycle(AnyMessage message);

private:
    std::unordered_map<Type, std::deque<AnyMessage>> dictionary;
};

}  // namespace NetMessage
