#pragma once

// Generated protobuf classes are final, so they become messages by being wrapped:
//
//     using Login = ProtoRequest<pb::Login>;
//     opcodes->Register(1001, Type::Of<Login>());
//
//     Login login;
//     login.body.set_name("Ann");
//     session->Send(login);

#include <cstdint>
#include <string>
#include <utility>

#include "net/messages/message.h"

namespace NetMessage {

template <class Proto, class Interface = IMessage>
class ProtoMessage : public Interface {
public:
    Proto body;

    MessageLite* MutableProtobuf() override { return &body; }
};

// Proto has the field `int32 rpc_id`.
template <class Proto, class Interface = IRequest>
class ProtoRequest : public ProtoMessage<Proto, Interface> {
public:
    std::int32_t RpcId() const override { return this->body.rpc_id(); }
    void SetRpcId(std::int32_t id) override { this->body.set_rpc_id(id); }
};

// Proto has the fields `int32 rpc_id`, `int32 error` and `string message`.
template <class Proto>
class ProtoResponse : public ProtoRequest<Proto, IResponse> {
public:
    std::int32_t Error() const override { return this->body.error(); }
    void SetError(std::int32_t error) override { this->body.set_error(error); }
    std::string Message() const override { return this->body.message(); }
    void SetMessage(std::string message) override { this->body.set_message(std::move(message)); }
};

}  // namespace NetMessage
