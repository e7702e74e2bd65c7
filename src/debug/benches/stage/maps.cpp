/*
 * Tells where a battle map's pictures are found and how they are laid out. The paths are built
 * from the map id and layer alone, while positions and sizes come from LayerOf, which prefers a
 * map's own layout to the default one.
 */
#include "debug/benches/stage/maps.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace BattleAdjust::Tools {

using namespace Engine;

namespace {

// Height and y come first so that a full-width, centred layer needs just two numbers.
struct Layer {
    float y, height;
    float x = 0, width = 1440;
};
using Layout = std::array<Layer, kMapLayerCount>;

constexpr Layout kDefaultLayout{{{818, 748}, {608, 1164}, {-289, 1020}, {-873, 644}}};

constexpr std::pair<int, Layout> kLayouts[] = {
    {10002, {{{630, 1120}, {620, 1132}, {-487, 1404}, {-970, 460}}}},
    {10003, {{kDefaultLayout[0], {515, 1348, 14, 1044}, kDefaultLayout[2], kDefaultLayout[3]}}},
    {10012, {{{851, 676}, {562, 1252}, {-436, 1504}, {-873, 728}}}},
};

const Layer& LayerOf(int mapId, int layer) {
    if (layer < 1 || layer > kMapLayerCount) throw IndexError("A map has no layer {}", layer);
    // This must bind by reference: the caller gets a reference into the table, which would dangle
    // if the entry were a copy. Layer 3 of map 10002 gives y -487 and height 1404; map 10001 is
    // not listed and gets -289 and 1020.
    for (const auto& [id, layout] : kLayouts) {
        if (id == mapId) return layout[layer - 1];
    }
    return kDefaultLayout[layer - 1];
}

}  // namespace

std::string GetMapPath(int mapId, int layer) {
    return fmt::format("Battle/BattleSceneBg/{0}/{1}", mapId, layer);
}

std::string GetMapEndMark(int mapId, int layer) {
    const bool hasPhotoSky = mapId == 10004 || mapId == 10012;
    return hasPhotoSky && layer == 1 ? ".jpg" : ".png";
}

std::string GetMapMatPath(int mapId, int layer) {
    return fmt::format("Assets/DynamicRes/GameMaterial/Battle/mapMat/{0}/{1}_{2}.mat", mapId, mapId,
                       layer);
}

Vector2 GetMapBgPos(int mapId, int layer) {
    const Layer& found = LayerOf(mapId, layer);
    return {found.x, found.y};
}

Vector2 GetMapBgSize(int mapId, int layer) {
    const Layer& found = LayerOf(mapId, layer);
    return {found.width, found.height};
}

}  // namespace BattleAdjust::Tools
