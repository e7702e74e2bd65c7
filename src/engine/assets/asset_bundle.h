#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/asset.h"

namespace Engine {

// A bundle held in memory, apart from any manifest. Its assets are loaded by their names in it, and
// may refer only to each other. Nothing vouches for its bytes: that is up to the caller.
//
//     const auto bundle = AssetBundle::FromMemory(std::move(request.data));
//     const auto metadata = bundle->Load<TextAsset>("Core.dll");
class AssetBundle final : public AssetSource {
public:
    struct Range {
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    // Throws a FormatError if the bytes are not a whole bundle.
    static std::shared_ptr<AssetBundle> FromMemory(Bytes bytes);

    // The bundle of these files, by name. The same files always give the same bytes.
    static Bytes Write(const std::map<std::string, Bytes>& files);

    // Where each file lies in the bundle, by name.
    const std::map<std::string, Range>& Index() const { return _index; }

    ByteView Data() const { return _bytes; }

private:
    Bytes Read(const std::string& path) override;

    Bytes _bytes;
    std::map<std::string, Range> _index;
};

}  // namespace Engine
