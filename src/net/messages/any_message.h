#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "net/messages/message.h"
#include "net/utils/type.h"

namespace NetMessage {

class AnyMessage;

// The type of a message: Type::Of<Login>().
using Type = BasicType<AnyMessage>;

// Refers to a message of any type: an IMessage, a bare protobuf message, or a frame's stream. Made
// from a shared_ptr it shares the message; made from a reference it only borrows it. May be null.
class AnyMessage {
public:
    AnyMessage() = default;

    template <class T>
        requires(!std::is_const_v<T> && !std::same_as<T, AnyMessage> && !requires(T& p) { *p; })
    AnyMessage(T& message) : _info(&typeid(message)), _address(&message) {
        if constexpr (std::is_polymorphic_v<T> && !std::is_final_v<T>) {
            _address = dynamic_cast<void*>(&message);
        }
        if constexpr (kIs<T, IMessage>) _message = &message;
        if constexpr (kIs<T, MessageLite>) _protobuf = &message;
    }

    template <class T>
    AnyMessage(std::shared_ptr<T> message) {
        if (message) *this = *message;
        _shared = std::move(message);
    }

    explicit operator bool() const { return _address != nullptr; }
    bool IsShared() const { return _shared != nullptr; }
    Type GetType() const { return _info ? Type(*_info) : Type(); }

    // The message if it is a T, or the protobuf inside it if that is; otherwise null.
    template <class T>
    T* As() const {
        if (_info == &typeid(T)) return static_cast<T*>(_address);
        if constexpr (kIs<T, MessageLite>) {
            return dynamic_cast<T*>(_message ? _message->MutableProtobuf() : _protobuf);
        } else {
            return dynamic_cast<T*>(_message);
        }
    }

    // The same, to keep. Null too for a message that is only borrowed.
    template <class T>
    std::shared_ptr<T> Share() const {
        T* message = _shared ? As<T>() : nullptr;
        return message ? std::shared_ptr<T>(_shared, message) : nullptr;
    }

private:
    template <class T, class Base>
    static constexpr bool kIs = std::is_convertible_v<T*, const Base*>;

    const std::type_info* _info = nullptr;
    void* _address = nullptr;
    IMessage* _message = nullptr;
    MessageLite* _protobuf = nullptr;
    std::shared_ptr<void> _shared;
};

}  // namespace NetMessage
