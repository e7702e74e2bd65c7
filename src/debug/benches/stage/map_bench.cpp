/*
 * Puts the four layers of a battle map on a scene's images and offers buttons to choose the map.
 * Open waits for the asset bundles, then calls OnReady, which leads to CheckRefresh; until then
 * OnGui draws nothing. A button only changes mapId and calls CheckRefresh, which compares it with
 * _mapId.
 */
#include "debug/benches/stage/map_bench.h"

#include "debug/benches/stage/maps.h"
#include "engine/assets/asset_bundles.h"
#include "engine/scene/rect_transform.h"

namespace BattleAdjust {

using namespace Engine;
using Quenmar::ButtonPanel;

void MapBench::Describe(Fields<MapBench>& fields) {
    fields.Add("images", &MapBench::images);
    fields.Add("mapId", &MapBench::mapId);
}

void MapBench::CheckRefresh() {
    if (mapId != _mapId) ApplyMap();
}

void MapBench::DrawMapButtons(ButtonPanel& panel, int count, Color currentTint) {
    for (int index = 0; index < count; ++index) {
        // True at index 0 too, so the maps start on a row of their own, below the caller's
        // buttons.
        if (index % ButtonPanel::kButtonsPerRow == 0) panel.EndRow();
        const int id = kFirstMapId + index;
        if (panel.Button(std::to_string(id), id == mapId ? currentTint : ButtonPanel::kPlain)) {
            mapId = id;
            CheckRefresh();
        }
    }
    panel.EndRow();
}

void MapBench::ApplyMap() {
    if (images.size() < kMapLayerCount) {
        throw IndexError("{} needs {} images, one for each layer", ToString(), kMapLayerCount);
    }
    for (int layer = 1; layer <= kMapLayerCount; ++layer) {
        Image& image = *images[layer - 1];
        Tools::SetImage(image, Tools::GetMapPath(mapId, layer), /*isTexture=*/true,
                        /*nativeSize=*/false, _sprites, Tools::GetMapEndMark(mapId, layer));
        image.GetRectTransform().SetAnchoredPosition(Tools::GetMapBgPos(mapId, layer));
        image.GetRectTransform().SetSizeDelta(Tools::GetMapBgSize(mapId, layer));
    }
    // Noted last, so that after an exception above the next CheckRefresh tries again.
    _mapId = mapId;
}

Task<> MapBench::Open() {
    co_await AssetBundles::Initialize();
    // The component may have been destroyed during the wait.
    if (IsDestroyed()) co_return;
    _isReady = true;
    OnReady();
}

void MapBench::OnGui() {
    if (_isReady) DrawButtons();
}

}  // namespace BattleAdjust
