#pragma once

// A battle map is four pictures: the layers 1 (the sky) to 4 (the nearest).

#include <string>

#include "engine/base/maths.h"

namespace BattleAdjust {

inline constexpr int kMapLayerCount = 4;
inline constexpr int kFirstMapId = 10001;

namespace Tools {

// For SetImage.
std::string GetMapPath(int mapId, int layer);
std::string GetMapEndMark(int mapId, int layer);

std::string GetMapMatPath(int mapId, int layer);

// The anchored position and the size of a layer's image. Both throw an IndexError for no layer.
Engine::Vector2 GetMapBgPos(int mapId, int layer);
Engine::Vector2 GetMapBgSize(int mapId, int layer);

}  // namespace Tools
}  // namespace BattleAdjust
