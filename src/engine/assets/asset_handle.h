#pragma once

#include <memory>
#include <string>

#include "engine/base/asset.h"

namespace Engine {

class SceneObject;

// The outcome of a load by path: a hold on the asset, or the reason that there is none. Each copy
// is a hold of its own, and the asset is unloaded when the last hold on it is gone.
class AssetHandle {
public:
    static AssetHandle NotListed(const std::string& path);
    static AssetHandle Failed(std::string error);

    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Asset> asset) : _asset(std::move(asset)) {}

    // False where there is no such asset at all, as opposed to one that could not be loaded.
    bool IsListed() const { return _isListed; }

    // Empty if the load succeeded.
    const std::string& ErrorText() const { return _error; }

    // Null after a failure or a release, and for an asset of another type.
    template <std::derived_from<Asset> T = Asset>
    std::shared_ptr<T> As() const {
        return AssetCast<T>(_asset);
    }

    // Gives up this hold now, and not only when the handle is dropped.
    void Release() { _asset.reset(); }

    // Gives `object` a hold, which ends when the object is destroyed.
    void BindTo(SceneObject& object) const;

private:
    std::shared_ptr<Asset> _asset;
    std::string _error;
    bool _isListed = true;
};

}  // namespace Engine
