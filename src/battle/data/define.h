#pragma once

// The fixed places and measures of skill shows.

#include "engine/base/maths.h"

namespace Quenmar::BattleSkill {

class Define {
public:
    static constexpr const char* EDITOR_RES_DIR = "Assets/Editor/Quenmar/Tools/BattleSkill/Res/";
    // A skill's file is DATA_DIR, its id, then DATA_PATTERNS.
    static constexpr const char* DATA_DIR = "Assets/DynamicRes/Data/SkillData/";
    static constexpr const char* DATA_PATTERNS = ".json";

    static constexpr float ShowHeroSpace = 340;
    static constexpr float ShowHeroAtkOffset = 113;

    // The slot layout: x steps from column to column, y from row to row.
    static inline const Engine::Vector2 ShowHeroPosSpace{-138, 142};
    // Lowers the middle column.
    static constexpr float ShowHeroCenterLineOffset = -74;
};

}  // namespace Quenmar::BattleSkill
