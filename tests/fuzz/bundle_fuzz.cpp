#include <cstdlib>

#include "engine/assets/asset_bundle.h"

using namespace Engine;

// Every file of a bundle that is accepted lies inside it and can be loaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<AssetBundle> bundle;
    try {
        bundle = AssetBundle::FromMemory({data, data + size});
    } catch (const FormatError&) {
        return 0;
    }
    for (const auto& [name, range] : bundle->Index()) {
        if (bundle->Load<TextAsset>(name)->bytes.size() != range.size) std::abort();
    }
    return 0;
}
