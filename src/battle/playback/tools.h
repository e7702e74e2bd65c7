#pragma once

// Where a skill show finds its assets, and where its figures stand.
//
// Figures, effects, sounds and videos are found by project path in the asset bundles. A camp has
// ten slots in three columns: 1 to 3 in front, 4 to 7 in the middle (lowered by
// Define::ShowHeroCenterLineOffset), 8 to 10 at the back. A slot's offset from the camp's origin is
// in panel units.

#include <memory>
#include <string>

#include "engine/base/asset.h"

namespace Quenmar::BattleSkill::Tools {

// The figure template of a hero.
std::string GetHeroPrefabPath(int heroId);

// A name that holds a slash or a backslash is a path below the effect templates; a plain one lies
// in the folder of its hero, or of its kind for soul skills and line-up buffs (AtkType).
std::string GetHeroEffectPrefabPath(int heroId, const std::string& effectName, int atkType);

std::string GetAudioClipPath(const std::string& audioClipName);
std::string GetVideoClipPath(const std::string& videoClipName);

// The asset at a project path, loaded now; null when there is none. One that is there but cannot
// be loaded is null too, with an error that says why.
std::shared_ptr<Engine::Asset> LoadEditorAsset(const std::string& fullPath);

// A slot's offset; 0 for a number outside 1 to 10.
float GetHeroPosX(int index);
float GetHeroPosY(int index);

}  // namespace Quenmar::BattleSkill::Tools
