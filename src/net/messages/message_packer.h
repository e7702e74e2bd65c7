/*
 * Puts the functions of ProtobufStreamHelper behind a virtual interface, so that callers can hold
 * a packer without depending on the encoding. ProtobufPacker has no state and forwards each call,
 * so errors from the helper pass through unchanged.
 */
#pragma once

#include "net/messages/protobuf_stream_helper.h"

namespace NetMessage {

// Turns messages into bytes and back, by the rules of ProtobufStreamHelper.
class IMessagePacker {
public:
    virtual ~IMessagePacker() = default;

    virtual Engine::Bytes SerializeTo(const MessageLite& message) = 0;
    virtual void SerializeTo(const MessageLite& message, MemoryStream& stream) = 0;
    // Decodes count bytes starting at index into a new instance: of 10 bytes, index 4 and count 6
    // select the last six.
    virtual AnyMessage DeserializeFrom(Type type, Engine::ByteView bytes, int index, int count) = 0;
    // Merges into the instance without clearing it: set singular fields are overwritten, while
    // repeated fields grow. An instance that is reused has to be cleared first if old values must
    // not remain.
    virtual AnyMessage DeserializeFrom(AnyMessage instance, Engine::ByteView bytes, int index,
                                       int count) = 0;
    // The stream keeps its position, so a second call decodes the same bytes again.
    virtual AnyMessage DeserializeFrom(Type type, const MemoryStream& stream) = 0;
    virtual AnyMessage DeserializeFrom(AnyMessage instance, const MemoryStream& stream) = 0;
};

class ProtobufPacker final : public IMessagePacker {
public:
    Engine::Bytes SerializeTo(const MessageLite& message) override {
        return ProtobufStreamHelper::ToBytes(message);
    }
    void SerializeTo(const MessageLite& message, MemoryStream& stream) override {
        ProtobufStreamHelper::ToStream(message, stream);
    }
    AnyMessage DeserializeFrom(Type type, Engine::ByteView bytes, int index, int count) override {
        return ProtobufStreamHelper::FromBytes(type, bytes, index, count);
    }
    AnyMessage DeserializeFrom(AnyMessage instance, Engine::ByteView bytes, int index,
                               int count) override {
        return ProtobufStreamHelper::FromBytes(instance, bytes, index, count);
    }
    AnyMessage DeserializeFrom(Type type, const MemoryStream& stream) override {
        return ProtobufStreamHelper::FromStream(type, stream);
    }
    AnyMessage DeserializeFrom(AnyMessage instance, const MemoryStream& stream) override {
        return ProtobufStreamHelper::FromStream(instance, stream);
    }
};

}  // namespace NetMessage
