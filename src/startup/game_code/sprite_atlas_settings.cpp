/*
 * Keeps a list of sprite entries and an index from sprite path to list position, so that a lookup
 * needs no scan. Init builds the index from the list; after that, Add and Clean change both
 * together.
 */
#include "startup/game_code/sprite_atlas_settings.h"

namespace Framework::utils {

void SpriteAtlasSettings::Atlas::Describe(Engine::Fields<Atlas>& fields) {
    fields.Add("asset", &Atlas::asset);
    fields.Add("atlas", &Atlas::atlas);
    fields.Add("subAsset", &Atlas::subAsset);
}

void SpriteAtlasSettings::Describe(Engine::Fields<SpriteAtlasSettings>& fields) {
    fields.Add("assets", &SpriteAtlasSettings::assets);
}

void SpriteAtlasSettings::Init() {
    // Dropped first, so that a duplicate leaves no index at all instead of one that describes an
    // older list.
    asset2Atlas.reset();
    std::map<std::string, std::size_t> places;
    for (const Atlas& entry : assets) {
        // The size is taken before the insertion, so the third entry gets place 2.
        if (!places.emplace(entry.asset, places.size()).second) {
            throw Engine::FormatError("The atlas settings list {} twice", entry.asset);
        }
    }
    asset2Atlas = std::move(places);
}

void SpriteAtlasSettings::Add(const std::string& path, const Atlas& info) {
    RequireInit();
    // With 3 entries, a new path is given place 3, which is where push_back then puts it. The key
    // is `path`, but a later Init goes by `info.asset`, so the two must agree.
    const auto [place, isNew] = asset2Atlas->emplace(path, assets.size());
    if (isNew) {
        assets.push_back(info);
    } else {
        assets.at(place->second) = info;
    }
}

const SpriteAtlasSettings::Atlas* SpriteAtlasSettings::GetAtlasInfo(
    const std::string& assetPath) const {
    RequireInit();
    const auto place = asset2Atlas->find(assetPath);
    return place == asset2Atlas->end() ? nullptr : &assets.at(place->second);
}

void SpriteAtlasSettings::Clean() {
    RequireInit();
    assets.clear();
    asset2Atlas->clear();
}

void SpriteAtlasSettings::RequireInit() const {
    if (!asset2Atlas) throw Engine::Error("The atlas settings are used before Init");
}

}  // namespace Framework::utils
