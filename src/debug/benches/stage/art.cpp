/*
 * Loads sprites, materials and figure templates by path and puts the first two on images. Lookups
 * that take a cache go through Cached, which calls Load only for a key it has not met; the caches
 * belong to the callers. A null result is an ordinary outcome that callers must expect.
 */
#include "debug/benches/stage/art.h"

#include "engine/assets/asset_bundles.h"
#include "engine/base/log.h"

namespace BattleAdjust::Tools {

using namespace Engine;

namespace {

template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    const AssetHandle handle = AssetBundles::Load(path);
    std::shared_ptr<T> asset = handle.As<T>();
    if (!asset && handle.IsListed()) {
        Log::Error("{} could not be loaded as a {}. {}", path, TypeName(typeid(T)),
                   handle.ErrorText());
    }
    return asset;
}

template <class Cache, class Loader>
const auto& Cached(Cache& cache, const typename Cache::key_type& key, Loader load) {
    // The entry is made before loading and stays even if the result is null, so a failure is
    // logged once and not tried again.
    const auto [entry, isNew] = cache.try_emplace(key);
    if (isNew) entry->second = load(key);
    return entry->second;
}

}  // namespace

std::string GetSpriteAssetPath(bool /*isTexture*/, const std::string& path,
                               const std::string& endMark) {
    // "Battle/BattleSceneBg/10001/1" with ".png" becomes
    // "Assets/DynamicRes/UI/Battle/BattleSceneBg/10001/1.png".
    return "Assets/DynamicRes/UI/" + path + endMark;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    return Load<Sprite>(path);
}

std::shared_ptr<Template> LoadHeroAsset(int heroModelId, HeroCache& cache) {
    return Cached(cache, heroModelId, [](int id) {
        return Load<Template>(fmt::format("Assets/DynamicRes/Bench/Figures/{}.prefab", id));
    });
}

void SetImage(Image& image, const std::string& path, bool isTexture, bool nativeSize,
              SpriteCache& cache, const std::string& endMark) {
    image.SetSprite(Cached(cache, GetSpriteAssetPath(isTexture, path, endMark), &LoadSprite));
    if (nativeSize) image.SetNativeSize();
}

void SetImageMat(Image& image, const std::string& path, MaterialCache& cache) {
    // Unlike SetImage, which passes a null sprite on.
    if (const auto& material = Cached(cache, path, &Load<Material>)) image.material = material;
}

}  // namespace BattleAdjust::Tools
