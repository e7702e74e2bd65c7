#include "engine/assets/asset_handle.h"

#include "engine/scene/component.h"

namespace Engine {
namespace {

class AssetHold final : public Component {
public:
    std::shared_ptr<Asset> asset;
};

}  // namespace

AssetHandle AssetHandle::NotListed(const std::string& path) {
    AssetHandle handle = Failed(fmt::format("No manifest lists {}", path));
    handle._isListed = false;
    return handle;
}

AssetHandle AssetHandle::Failed(std::string error) {
    AssetHandle handle;
    handle._error = std::move(error);
    return handle;
}

void AssetHandle::BindTo(SceneObject& object) const {
    if (_asset) object.AddComponent<AssetHold>()->asset = _asset;
}

}  // namespace Engine
