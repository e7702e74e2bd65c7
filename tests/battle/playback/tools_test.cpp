/*
 * Checks how hero ids and asset names become paths, how slot numbers become panel positions, and
 * that such a path can then be loaded. The path and slot tests are tables run without the engine
 * fixture. The loading test needs it, because files must be packed and the bundles initialised
 * first.
 */
#include "battle/playback/tools.h"

#include "engine/assets/asset_bundles.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/packed_assets.h"

namespace Testing {
namespace {

using namespace Quenmar::BattleSkill;

TEST(SkillTools, AssetsHaveTheirFolders) {
    EXPECT_EQ(Tools::GetHeroPrefabPath(130405),
              "Assets/DynamicRes/Prefabs/Skeleton/BattleUI/130405.prefab");
    EXPECT_EQ(Tools::GetAudioClipPath("slash"), "Assets/DynamicRes/Sound/battle/slash.mp3");
    EXPECT_EQ(Tools::GetVideoClipPath("ult"), "Assets/DynamicRes/Video/BattleSkill/ult.mp4");

    // A name that begins with Common keeps that folder even for types 4 and 10, with backslashes
    // turned into slashes. Otherwise type 4 gives Zarqu/404/, 10 gives LineupBuff/ without the
    // hero's id, and 3 gives 404/.
    const struct {
        const char* name;
        int atkType;
        const char* path;
    } effects[] = {
        {"Common\\hit\\spark", 4, "Common/hit/spark"},
        {"Common/spark", 10, "Common/spark"},
        {"Common\\spark", 1, "Common/spark"},
        {"soul_fire", 4, "Zarqu/404/soul_fire"},
        {"buff_ring", 10, "LineupBuff/buff_ring"},
        {"slash", 3, "404/slash"},
        {"", 1, "404/"},
    };
    for (const auto& [name, atkType, path] : effects) {
        EXPECT_EQ(Tools::GetHeroEffectPrefabPath(404, name, atkType),
                  fmt::format("Assets/DynamicRes/Prefabs/Effect/SkillTemp/{}.prefab", path))
            << name << " " << atkType;
    }
}

TEST(SkillTools, SlotsStandInThreeColumns) {
    // Rows lie 142 apart: slot 4 is at -216, so slot 7 is at -216 + 3 * 142 = 210. Slots outside 1
    // to 10 give the origin, which is also slot 2's place.
    const struct {
        int slot;
        float x, y;
    } slots[] = {
        {0, 0, 0},       {1, 0, -142},    {2, 0, 0},      {3, 0, 142},
        {4, -138, -216}, {5, -138, -74},  {7, -138, 210}, {8, -276, -142},
        {9, -276, 0},    {10, -276, 142}, {11, 0, 0},     {-1, 0, 0},
    };
    for (const auto& [slot, x, y] : slots) {
        EXPECT_EQ(Tools::GetHeroPosX(slot), x) << slot;
        EXPECT_EQ(Tools::GetHeroPosY(slot), y) << slot;
    }
}

class LoadingEditorAssets : public EngineTest {};

TEST_F(LoadingEditorAssets, AnAssetIsLoadedByItsPathAndABrokenOneIsMissing) {
    PackageAssets(package, {{"Assets/DynamicRes/Prefabs/Effect/SkillTemp/404/slash.prefab",
                             R"({"name": "slash"})"},
                            {"Assets/DynamicRes/Prefabs/Effect/SkillTemp/404/torn.prefab",
                             R"({"name": "torn", "components": [{"type": "Nothing"}]})"}});
    Await(Engine::AssetBundles::Initialize());

    const auto slash = Engine::AssetCast<Engine::Template>(
        Tools::LoadEditorAsset(Tools::GetHeroEffectPrefabPath(404, "slash", 1)));
    ASSERT_TRUE(slash);
    EXPECT_EQ(Engine::Instantiate(*slash)->name, "slash");
    EXPECT_FALSE(Tools::LoadEditorAsset(Tools::GetHeroEffectPrefabPath(404, "thrust", 1)));

    // The torn prefab is packed, but its component type is unknown, so it gives null as a missing
    // one does and also logs an error.
    EXPECT_FALSE(Tools::LoadEditorAsset(Tools::GetHeroEffectPrefabPath(404, "torn", 1)));
    log.ExpectError("Assets/DynamicRes/Prefabs/Effect/SkillTemp/404/torn.prefab cannot be loaded");
}

}  // namespace
}  // namespace Testing
