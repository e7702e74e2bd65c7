#pragma once

#include <memory>
#include <string>

#include "engine/base/asset.h"

// Assets that lie as plain files in the package. They name each other by their path in it.
namespace Engine::Resources {

AssetSource& Package();

// The file "Resources/NAME.*", or null if there is none. A damaged one is logged and gives null.
std::shared_ptr<Asset> Load(const std::string& name);

template <class T>
std::shared_ptr<T> Load(const std::string& name) {
    return AssetCast<T>(Load(name));
}

// Replaces the scene by "Scenes/NAME.scene". Throws, and changes nothing, if that cannot be read.
void LoadScene(const std::string& name);

}  // namespace Engine::Resources
