#pragma once

// The tuning benches.
//
// A bench rebuilds one piece of the battle presentation in a scene of its own, with dummy figures
// and a few large buttons, so that a designer can change its fields and replay at once. The benches
// have their own copy of the skill show's formulas on purpose: trying something here must never
// change the game.
//
// This file has the values that tuning has arrived at. Lengths are units of a canvas 1440 wide.

#include "engine/base/curve.h"
#include "engine/base/maths.h"

namespace BattleAdjust::Const {

inline constexpr float ShowHeroSpace = 340;             // between the camps' front columns
inline constexpr float ShowHeroCenterLineOffset = -74;  // of the middle column, in y
inline Engine::Vector2 ShowHeroCentrePos{0, -316};
inline Engine::Vector2 ShowHeroPosSpace{138, 142};  // from column to column, and row to row

inline constexpr float JumpTextForceExtraY = 30;
inline constexpr float JumpTextOffsetY = 96;
inline constexpr float JumpTextCombosSpace = 0.3f;

inline constexpr float DamageTipOffsetY = 187;
inline constexpr float DamageTipTopOffsetX = 75;  // how far a back column's tip may reach outwards
inline constexpr float DamageTipSymbolSize = 32;
inline constexpr float DamageForceExtraY = 40;
inline constexpr float DamageCombosSpace = 0.3f;
inline Engine::Vector2 DamageTipCombosSpace{15, 45};
inline Engine::Vector4 CombosOffsetPoses{0, -DamageTipCombosSpace.x, 0, DamageTipCombosSpace.x};

inline constexpr float FocusNearSize = 1.05f;
inline constexpr float FocusNearStartX = 30;
inline constexpr float FocusGroundSize = 1.125f;
inline constexpr float FocusGroundStartX = 90;
inline Engine::Vector2 FocusNearOffset{15, 15};
inline Engine::Vector2 FocusGroundOffset{30, 40};

// A straight line.
inline const Engine::Curve DefaultCure{{0, 0, -1, 1}, {1, 1, 1, -1}};

}  // namespace BattleAdjust::Const
