#pragma once

// The benches' art, from the asset bundles, which must have been initialised. What they do not list
// is null; so is what cannot be loaded, with an error logged. A cache remembers either.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"

namespace BattleAdjust {

using SpriteCache = std::map<std::string, std::shared_ptr<Engine::Sprite>>;
using MaterialCache = std::map<std::string, std::shared_ptr<Engine::Material>>;
using HeroCache = std::map<int, std::shared_ptr<Engine::Template>>;

namespace Tools {

std::string GetSpriteAssetPath(bool isTexture, const std::string& path, const std::string& endMark);

// By its full asset path.
std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& path);

// "Assets/DynamicRes/Bench/Figures/ID.prefab".
std::shared_ptr<Engine::Template> LoadHeroAsset(int heroModelId, HeroCache& cache);

void SetImage(Engine::Image& image, const std::string& path, bool isTexture, bool nativeSize,
              SpriteCache& cache, const std::string& endMark);

// The image keeps its material if there is none at that path.
void SetImageMat(Engine::Image& image, const std::string& path, MaterialCache& cache);

}  // namespace Tools
}  // namespace BattleAdjust
