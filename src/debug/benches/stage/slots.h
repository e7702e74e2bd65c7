#pragma once

// Where figures stand. A camp has the slots 1 to 3 in front, 4 to 7 in the middle and 8 to 10 at
// the back, each column from the bottom up.

#include "engine/scene/rect_transform.h"

namespace BattleAdjust {

inline constexpr int kSlotCount = 10;

enum class Column { Front, Middle, Back, None };

Column ColumnOf(int slot);

// Puts a figure on its slot, facing the other camp.
void PlaceFigure(Engine::RectTransform& figure, int slot, bool isLeft);

// Puts a figure's health bar above it, so that it reads the same on either side.
void PlaceHpBar(Engine::RectTransform& bar, bool isLeft);

namespace Tools {

// Any other slot is at the middle of the front column.
float GetHeroPosX(int slot, bool isLeft);
float GetHeroPosY(int slot);

// Does nothing without an object.
void SetGameObjActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

}  // namespace Tools
}  // namespace BattleAdjust
