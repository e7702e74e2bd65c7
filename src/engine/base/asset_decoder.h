#pragma once

#include <initializer_list>

#include "engine/base/asset.h"

namespace Engine {

// For a decoder that is given only bytes, and so cannot name the file itself.
template <class Decode>
void RegisterDecoder(std::initializer_list<const char*> extensions, Decode decode) {
    for (const char* extension : extensions) {
        RegisterAssetLoader(extension, [decode](AssetFile file) -> std::shared_ptr<Asset> {
            try {
                return decode(std::move(file.bytes));
            } catch (const Error& failure) {
                throw FormatError("{}: {}", file.path, failure.what());
            }
        });
    }
}

}  // namespace Engine
