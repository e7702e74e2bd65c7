#include <cstdlib>

#include "engine/assets/versions.h"
#include "engine/base/error.h"

using namespace Engine;

// A manifest that is accepted survives being written and read again; no input passes for signed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string written;
    try {
        written = Manifest::Parse({data, size}, "fuzz").ToJson();
    } catch (const FormatError&) {
    }
    if (!written.empty() && Manifest::Parse(AsBytes(written), "fuzz").ToJson() != written) {
        std::abort();
    }

    try {
        static const Bytes key = *ParseHex(
            "66304ac6c23a7c4e7dd6279e689a93f3e23328facd363d490403b03c496834f7", kEd25519KeySize);
        Versions::Open({data, size}, key, "fuzz");
        std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}
