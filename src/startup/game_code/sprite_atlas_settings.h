#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/asset.h"

namespace Framework::utils {

// Which atlas each sprite lies in. Everything but `assets` throws until Init has succeeded.
class SpriteAtlasSettings : public Engine::Asset {
public:
    struct Atlas {
        std::string asset;  // the sprite's path
        std::string atlas;
        std::string subAsset;  // its name in the atlas

        static void Describe(Engine::Fields<Atlas>& fields);
    };

    std::vector<Atlas> assets;  // call Init again after changing it by hand

    static void Describe(Engine::Fields<SpriteAtlasSettings>& fields);

    // Throws if two entries have the same path.
    void Init();

    // Overwrites the entry of that path, or else appends one.
    void Add(const std::string& path, const Atlas& info);

    // Null for an unknown path. Good until the next change.
    const Atlas* GetAtlasInfo(const std::string& assetPath) const;

    void Clean();

private:
    void RequireInit() const;

    std::optional<std::map<std::string, std::size_t>> asset2Atlas;  // to the place in `assets`
};

}  // namespace Framework::utils
