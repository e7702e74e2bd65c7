#pragma once

#include <memory>
#include <vector>

#include "engine/base/bytes.h"
#include "net/messages/message.h"

namespace google::protobuf {
class Message;
}

namespace NetMessage {

// What lite messages leave out: their descriptors, so that the dumper can read them field by
// field. quenmar_protobuf(TARGET LITE ...) embeds the descriptor set of TARGET's files, and one of
// these registers it as TARGET is loaded. Where two sets name a type, the newest that is still
// loaded speaks for it, so a game module loaded again is read with its new fields. Main thread
// only.
class LiteDescriptors {
public:
    // Takes a serialised FileDescriptorSet that holds its imports, and copies what it needs. A set
    // that does not build is logged and adds nothing.
    explicit LiteDescriptors(Engine::ByteView descriptorSet);
    ~LiteDescriptors();

    LiteDescriptors(const LiteDescriptors&) = delete;
    LiteDescriptors& operator=(const LiteDescriptors&) = delete;

    // A copy of the message that has reflection, or null when no set names its type or its bytes
    // do not fit that type. The copy keeps its descriptors alive.
    static std::shared_ptr<const google::protobuf::Message> Reflect(const MessageLite& message);

private:
    struct Pool;

    // Newest first.
    static std::vector<std::shared_ptr<Pool>>& Pools();

    std::shared_ptr<Pool> _pool;
};

}  // namespace NetMessage
