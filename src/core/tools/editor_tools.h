#pragma once

#include <memory>
#include <string_view>

#include "engine/base/asset.h"

// What code written for an editor calls. In the running game there is no editor.
namespace Quenmar::Tools {

template <class T = Engine::Asset>
std::shared_ptr<T> LoadAssetAtPath(std::string_view assetPath) {
    throw Engine::Error("LoadAssetAtPath is not implemented outside an editor: {}", assetPath);
}

inline void AssetRefresh() {}

inline void DisplayDialog(std::string_view /*title*/, std::string_view /*message*/,
                          std::string_view /*ok*/) {}

}  // namespace Quenmar::Tools
