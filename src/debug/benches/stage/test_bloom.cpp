/*
 * Adds a glow switch to the map bench. Both the map buttons and the switch change a field and call
 * CheckRefresh, which reapplies map and materials together if either field differs from what was
 * last applied.
 */
#include "debug/benches/stage/test_bloom.h"

#include "debug/benches/stage/maps.h"

namespace BattleAdjust {

using namespace Engine;

namespace {
constexpr int kMapCount = 24;
// Indices into materials, whose order must match.
enum Figure { kPet, kHero, kBoss };
}  // namespace

void TestBloom::Describe(Fields<TestBloom>& fields) {
    fields.Inherit<MapBench>();
    fields.Add("petSG", &TestBloom::petSG);
    fields.Add("heroSGs", &TestBloom::heroSGs);
    fields.Add("bossSG", &TestBloom::bossSG);
    fields.Add("materials", &TestBloom::materials);
    fields.Add("limitBloom", &TestBloom::limitBloom);
}

void TestBloom::CheckRefresh() {
    if (mapId == _mapId && limitBloom == _limitBloom) return;
    // This goes first because it checks that there are enough images, which ApplyMaterials then
    // indexes unchecked.
    ApplyMap();
    ApplyMaterials();
    _limitBloom = limitBloom;
}

void TestBloom::DrawButtons() {
    Quenmar::ButtonPanel panel(_btnStyle);
    // The label shows the state of limitBloom, so "on" means that the glow is off.
    if (panel.Button(limitBloom ? "开" : "关")) {
        limitBloom = !limitBloom;
        CheckRefresh();
    }
    DrawMapButtons(panel, kMapCount, Quenmar::ButtonPanel::kGrey);
}

void TestBloom::ApplyMaterials() {
    for (int layer = 1; layer <= kMapLayerCount; ++layer) {
        Image& image = *images[layer - 1];
        if (limitBloom) {
            image.material = nullptr;
        } else {
            Tools::SetImageMat(image, Tools::GetMapMatPath(mapId, layer), _mats);
        }
    }

    // The list is read only while the glow is on; at() then throws if it is too short.
    const auto glowOf = [&](Figure figure) { return limitBloom ? nullptr : materials.at(figure); };
    petSG->material = glowOf(kPet);
    for (const Ref<SkeletonGraphic>& hero : heroSGs) hero->material = glowOf(kHero);
    bossSG->material = glowOf(kBoss);
}

}  // namespace BattleAdjust
