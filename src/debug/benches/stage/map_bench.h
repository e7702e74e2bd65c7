#pragma once

#include <vector>

#include "debug/benches/stage/art.h"
#include "debug/button_panel.h"
#include "engine/base/task.h"

namespace BattleAdjust {

// A bench that shows a battle map. Its scene has no entry component, so it initialises the asset
// bundles itself, and offers its buttons once that is done.
class MapBench : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> images;  // the map's four layers
    int mapId;

    static void Describe(Engine::Fields<MapBench>& fields);

    bool IsReady() const { return _isReady; }

    // Applies the fields, if they differ from what was last applied.
    virtual void CheckRefresh();

protected:
    static constexpr int kAuthoredMapId = 10003;  // what a scene is taken to show by itself

    explicit MapBench(int firstMapId) : mapId(firstMapId) {}

    void OnStarted() override { Open().Forget(); }

    // Once art can be loaded.
    virtual void OnReady() { CheckRefresh(); }
    virtual void DrawButtons() = 0;

    // Whole rows, for the first `count` maps.
    void DrawMapButtons(Quenmar::ButtonPanel& panel, int count, Engine::Color currentTint);

    void ApplyMap();

    int _mapId = kAuthoredMapId;  // as last applied
    SpriteCache _sprites;

private:
    Engine::Task<> Open();
    void OnGui() final;

    bool _isReady = false;
};

}  // namespace BattleAdjust
