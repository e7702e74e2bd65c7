#pragma once

#include "engine/base/bytes.h"
#include "net/messages/any_message.h"
#include "net/streams/memory_stream.h"

// The protobuf encoding, for full and lite messages alike.
namespace NetMessage::ProtobufStreamHelper {

Engine::Bytes ToBytes(const MessageLite& message);

// Writes at the stream's position.
void ToStream(const MessageLite& message, MemoryStream& stream);

// Merges the bytes into a new instance or the given one, calls its EndInit if it has one, and
// returns it. Throws FormatError for bytes that are not such a message, and ArgumentError for an
// instance that holds no protobuf.
AnyMessage FromBytes(Type type, Engine::ByteView bytes, int index, int count);
AnyMessage FromBytes(AnyMessage instance, Engine::ByteView bytes, int index, int count);

// The same, from the stream's position to its end. The position does not move.
AnyMessage FromStream(Type type, const MemoryStream& stream);
AnyMessage FromStream(AnyMessage instance, const MemoryStream& stream);

// The protobuf inside a message. Throws ArgumentError if it has none.
const MessageLite& ProtobufOf(const IMessage& message);

}  // namespace NetMessage::ProtobufStreamHelper
