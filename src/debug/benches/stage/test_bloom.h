#pragma once

#include "debug/benches/stage/map_bench.h"
#include "engine/ui/graphics/skeleton_graphic.h"

namespace BattleAdjust {

// Shows any battle map, and switches the glow materials of its layers and of some figures on and
// off. At its defaults it applies nothing: the scene stands as it was authored.
class TestBloom : public MapBench {
public:
    Engine::Ref<Engine::SkeletonGraphic> petSG;
    std::vector<Engine::Ref<Engine::SkeletonGraphic>> heroSGs;
    Engine::Ref<Engine::SkeletonGraphic> bossSG;
    std::vector<std::shared_ptr<Engine::Material>> materials;  // the pet's, the heroes', the boss's
    bool limitBloom = false;                                   // takes the glow away

    TestBloom() : MapBench(kAuthoredMapId) {}

    static void Describe(Engine::Fields<TestBloom>& fields);

    void CheckRefresh() override;

private:
    void DrawButtons() override;
    void ApplyMaterials();

    bool _limitBloom = false;  // as last applied
    Engine::Gui::Style _btnStyle{.fontSize = Quenmar::ButtonPanel::kFontSize};
    MaterialCache _mats;
};

}  // namespace BattleAdjust
