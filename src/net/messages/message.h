#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/fields.h"

namespace google::protobuf {
class MessageLite;
}

namespace NetMessage {

using MessageLite = google::protobuf::MessageLite;

// A message whose opcode the session looks up by its type. See proto_message.h.
class IMessage {
public:
    virtual ~IMessage() = default;

    // What goes on the wire; null for a message that never does.
    const MessageLite* Protobuf() const { return const_cast<IMessage*>(this)->MutableProtobuf(); }
    virtual MessageLite* MutableProtobuf() { return nullptr; }
};

class IRequest : public IMessage {
public:
    virtual std::int32_t RpcId() const = 0;
    virtual void SetRpcId(std::int32_t id) = 0;
};

class IResponse : public IMessage {
public:
    virtual std::int32_t Error() const = 0;
    virtual void SetError(std::int32_t error) = 0;
    virtual std::string Message() const = 0;
    virtual void SetMessage(std::string message) = 0;
    virtual std::int32_t RpcId() const = 0;
    virtual void SetRpcId(std::int32_t id) = 0;
};

// What a session that is disposed answers its pending calls with.
class ErrorResponse : public IResponse {
public:
    std::int32_t Error() const override { return _error; }
    void SetError(std::int32_t error) override { _error = error; }
    std::string Message() const override { return _message; }
    void SetMessage(std::string message) override { _message = std::move(message); }
    std::int32_t RpcId() const override { return _rpcId; }
    void SetRpcId(std::int32_t id) override { _rpcId = id; }

    static void Describe(Engine::Fields<ErrorResponse>& fields) {
        fields.Add("Error", &ErrorResponse::_error);
        fields.Add("Message", &ErrorResponse::_message);
        fields.Add("RpcId", &ErrorResponse::_rpcId);
    }

private:
    std::int32_t _error = 0;
    std::string _message;
    std::int32_t _rpcId = 0;
};

// An IMessage that also derives from this is told each time it has been decoded.
class ISupportInitialize {
public:
    virtual void EndInit() = 0;

protected:
    ~ISupportInitialize() = default;
};

// Lets a message class carry its opcode, for the game code to register it by:
//
//     static constexpr MessageAttribute attribute{1001};
struct MessageAttribute {
    const std::int32_t Opcode;
};

}  // namespace NetMessage
