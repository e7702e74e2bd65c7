#pragma once

// The layout of a tip. A damage tip is a row of a title, a number and a symbol, of which the first
// and the last may be missing.

#include <string_view>

#include "debug/benches/tips/tip_scripts.h"
#include "engine/ui/text/text.h"

namespace BattleAdjust {

// Over a back column, a tip keeps to the screen by growing inwards from that edge.
enum class AnchorsType { Centre, Left, Right };

namespace Tools {

AnchorsType GetTipAnchorsType(int slot, bool isLeft);

// Combos take the four `offsets` in turn for their x; `index` counts steps upwards.
Engine::Vector2 GetCombosOffsetPos(AnchorsType anchors, int combosIndex, int index,
                                   Engine::Vector4 offsets, float spacingY);
Engine::Vector2 GetCombosOffsetPos(AnchorsType anchors, int combosIndex, int index);

float GetDamageTitleImageWidth(DamageType type);
float GetDamageFontWidth(DamageType type);
float GetDamageTextWidth(DamageType type, std::int64_t damage);

// With a plus sign for a gain.
std::string GetDamageText(std::int64_t damage);

// The middle of each part; (0, 0) for one that is missing. The last also logs the three widths.
Engine::Vector2 GetDamageSymbolWordPos(int slot, bool isLeft, DamageType type, std::int64_t damage,
                                       SymbolType symbol);
Engine::Vector2 GetDamageImageWordPos(int slot, bool isLeft, DamageType type, std::int64_t damage,
                                      SymbolType symbol);
Engine::Vector2 GetDamageTextPos(int slot, bool isLeft, DamageType type, std::int64_t damage,
                                 SymbolType symbol);

// Makes the second active exactly if it is the first. Either may be empty.
void ActiveSameObj(const Engine::Ref<Engine::SceneObject>& active,
                   const Engine::Ref<Engine::SceneObject>& object);
void ActiveSameText(const Engine::Ref<Engine::Text>& active, const Engine::Ref<Engine::Text>& text);

// Hexadecimal digits, or with `keepPrefix` a whole colour such as "#F80" or "red". White for an
// empty text, and clear for one that is no colour.
Engine::Color GetParseColor(std::string_view text, bool keepPrefix = false);

}  // namespace Tools
}  // namespace BattleAdjust
