/*
 * Encoding measures a message and then writes it into room of exactly that size. Decoding from a
 * type or a stream ends in the FromBytes that takes an instance, which checks the range, finds the
 * protobuf, merges and then calls EndInit.
 */
#include "net/messages/protobuf_stream_helper.h"

#include <utility>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>

namespace NetMessage::ProtobufStreamHelper {

using namespace Engine;

namespace {

[[noreturn]] void FailCast(Type type) {
    throw ArgumentError("Invalid cast: {} is not a protobuf message", type.ToString());
}

// Also caches the sizes that serialising then uses.
std::size_t Measure(const MessageLite& message) {
    // The cached-size writer does not check required fields itself, so they are checked here.
    if (!message.IsInitialized()) {
        throw ArgumentError("A {} lacks a required field", message.GetTypeName());
    }
    return message.ByteSizeLong();
}

}  // namespace

Bytes ToBytes(const MessageLite& message) {
    Bytes bytes(Measure(message));
    // A message with no field set can encode to zero bytes, and then there is nothing to write.
    // The message must not change after Measure, or the cached sizes no longer fit.
    if (!bytes.empty()) message.SerializeWithCachedSizesToArray(bytes.data());
    return bytes;
}

void ToStream(const MessageLite& message, MemoryStream& stream) {
    // Measure runs before Claim, so a message that lacks a required field throws with the stream
    // untouched.
    const auto room = stream.Claim(Measure(message));
    if (!room.empty()) message.SerializeWithCachedSizesToArray(room.data());
}

AnyMessage FromBytes(Type type, ByteView bytes, int index, int count) {
    return FromBytes(type.Create(), bytes, index, count);
}

AnyMessage FromBytes(AnyMessage instance, ByteView bytes, int index, int count) {
    // Comes before the pointer arithmetic below, which checks nothing.
    RequireRange(bytes.size(), index, count);
    auto* message = instance.As<MessageLite>();
    if (!message) FailCast(instance.GetType());

    google::protobuf::io::CodedInputStream input(bytes.data() + index, count);
    // Merging can succeed early at an end-group tag, so the second test refuses input that stopped
    // there. On failure the instance may already hold some of the fields.
    if (!message->MergeFromCodedStream(&input) || !input.ConsumedEntireMessage()) {
        throw FormatError("These {} bytes are not a {}", count, message->GetTypeName());
    }
    if (auto* hook = instance.As<ISupportInitialize>()) hook->EndInit();
    return instance;
}

AnyMessage FromStream(Type type, const MemoryStream& stream) {
    return FromStream(type.Create(), stream);
}

AnyMessage FromStream(AnyMessage instance, const MemoryStream& stream) {
    const ByteView bytes = stream.Remaining();
    // Remaining starts at the position, so the index is 0: at position 4 of 20 bytes, the count is
    // 16.
    return FromBytes(std::move(instance), bytes, 0, static_cast<int>(bytes.size()));
}

const MessageLite& ProtobufOf(const IMessage& message) {
    if (!message.Protobuf()) FailCast(Type(typeid(message)));
    return *message.Protobuf();
}

}  // namespace NetMessage::ProtobufStreamHelper
