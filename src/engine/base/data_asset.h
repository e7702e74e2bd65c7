#pragma once

#include "engine/base/asset.h"
#include "engine/base/type_registry.h"

namespace Engine {

// Lets an ".asset" file be a T: a JSON object of its "type" and its fields.
template <std::derived_from<Asset> T>
void RegisterDataAsset(const std::string& name = FullTypeName(typeid(T))) {
    TypeRegistry<Asset>::Add<T>(name);
    RegisterAssetLoader(".asset", [](const AssetFile& file) -> std::shared_ptr<Asset> {
        const JsonDocument document = file.Parse();
        if (document.Root().IsNull()) document.Root().Fail("expected an object");
        return document.Root().As<std::unique_ptr<Asset>>();
    });
}

}  // namespace Engine
