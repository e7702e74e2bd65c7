#include "engine/base/base64.h"
#include "engine/base/error.h"
#include "engine/host/modules/module_image.h"
#include "startup/context/channel_query.h"

using namespace Engine;

namespace {

template <class Read>
void AcceptOrRefuse(Read read) {
    try {
        read();
    } catch (const FormatError&) {
    }
}

}  // namespace

// What start-up takes from outside: a reply, the record inside one, and a module's image.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    AcceptOrRefuse([&] { ChannelQuery::DecodeReply(AsText(input)); });
    AcceptOrRefuse([&] {
        ChannelQuery::DecodeReply(R"({"cb": "0123456789a)" + Base64::Encode(input) + "\"}");
    });
    AcceptOrRefuse([&] { CheckModuleImage(input); });
    return 0;
}
