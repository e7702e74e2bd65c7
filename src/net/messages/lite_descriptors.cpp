/*
 * Gives a lite message reflection by serialising it and parsing the bytes into a dynamic message
 * of the same type name. Each LiteDescriptors builds a pool from one descriptor set, puts it at
 * the front of a static list and takes it out when destroyed. Reflect searches that list from the
 * front. Pools are shared, so a copy made by Reflect outlasts the removal of its set.
 */
#include "net/messages/lite_descriptors.h"

#include <climits>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "core/logs/log.h"

namespace NetMessage {

using google::protobuf::DescriptorPool;
using google::protobuf::Message;

// The factory's prototypes point into the pool, so the factory goes first.
struct LiteDescriptors::Pool {
    DescriptorPool descriptors;
    google::protobuf::DynamicMessageFactory factory{&descriptors};
};

namespace {

// Keeps the first complaint of the pool, which would otherwise print every one.
class FirstError : public DescriptorPool::ErrorCollector {
public:
    std::string text;

    void AddError(const std::string& file, const std::string& element, const Message*,
                  ErrorLocation, const std::string& message) override {
        if (text.empty()) text = file + ": " + element + ": " + message;
    }
};

}  // namespace

// Never destroyed: a module's registration may be dropped after it, as the process exits.
std::vector<std::shared_ptr<LiteDescriptors::Pool>>& LiteDescriptors::Pools() {
    static auto* const pools = new std::vector<std::shared_ptr<Pool>>;
    return *pools;
}

LiteDescriptors::LiteDescriptors(Engine::ByteView descriptorSet) {
    google::protobuf::FileDescriptorSet files;
    // ParseFromArray takes an int, so a larger size is refused before the cast could change it.
    if (descriptorSet.size() > INT_MAX ||
        !files.ParseFromArray(descriptorSet.data(), static_cast<int>(descriptorSet.size()))) {
        Framework::Log::System().E("The descriptors of lite messages are not a descriptor set");
        return;
    }
    auto pool = std::make_shared<Pool>();
    for (const google::protobuf::FileDescriptorProto& file : files.file()) {
        FirstError error;
        // The pool resolves imports only among files already built in it, so the set has to list
        // each file after those it imports.
        if (!pool->descriptors.BuildFileCollectingErrors(file, &error)) {
            Framework::Log::System().E("The descriptors of lite messages do not build: {0}",
                                       error.text);
            // Leaves _pool null, so a partly built pool never reaches the list and the destructor
            // has nothing to remove.
            return;
        }
    }
    _pool = std::move(pool);
    Pools().insert(Pools().begin(), _pool);
}

LiteDescriptors::~LiteDescriptors() {
    // Compares pointers, so another set that names the same types stays registered.
    if (_pool) std::erase(Pools(), _pool);
}

std::shared_ptr<const Message> LiteDescriptors::Reflect(const MessageLite& message) {
    // Members are destroyed in reverse order: the message goes first, while the pool with its
    // descriptors and factory still exists.
    struct Copy {
        std::shared_ptr<Pool> pool;
        std::unique_ptr<Message> message;
    };
    const std::string type = message.GetTypeName();
    for (const std::shared_ptr<Pool>& pool : Pools()) {
        const google::protobuf::Descriptor* descriptor =
            pool->descriptors.FindMessageTypeByName(type);
        if (!descriptor) continue;

        const auto copy = std::make_shared<Copy>();
        copy->pool = pool;
        copy->message.reset(pool->factory.GetPrototype(descriptor)->New());
        // The partial calls let a message without its required fields be read too. A failed parse
        // ends the search, so an older set is not tried for the type.
        if (!copy->message->ParsePartialFromString(message.SerializePartialAsString())) break;
        // The result shares ownership of the whole Copy but points at the message inside it.
        return {copy, copy->message.get()};
    }
    return nullptr;
}

}  // namespace NetMessage
