/*
 * Builds project paths for figures, effects, sounds and videos, loads the asset at a path, and
 * turns a slot number into its place in a camp. The path functions only put text together and do
 * not check that the asset exists; LoadEditorAsset does the lookup. Both position functions go
 * through SlotOf, so they agree on the columns and on which numbers count as slots.
 */
#include "battle/playback/tools.h"

#include <algorithm>
#include <optional>

#include "battle/data/define.h"
#include "battle/data/skill_enums.h"
#include "core/global_config.h"
#include "engine/assets/asset_bundles.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Quenmar::BattleSkill::Tools {

using namespace Engine;

namespace {

constexpr char kEffectFolder[] = "Assets/DynamicRes/Prefabs/Effect/SkillTemp/";
constexpr char kSoundFolder[] = "Assets/DynamicRes/Sound/battle/";
constexpr char kVideoFolder[] = "Assets/DynamicRes/Video/BattleSkill/";

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 10;

struct Slot {
    int column;  // 0 in front
    int row;     // from the middle of the column
};

// Columns of three, four and three slots.
std::optional<Slot> SlotOf(int index) {
    if (index < kFirstSlot || index > kLastSlot) return std::nullopt;
    if (index <= 3) return Slot{0, index - 2};
    // Four slots cannot be centred on a whole row: slots 4 to 7 get rows -1, 0, 1 and 2, and
    // GetHeroPosY shifts the column by its own offset.
    if (index <= 7) return Slot{1, index - 5};
    return Slot{2, index - 9};
}

}  // namespace

std::string GetHeroPrefabPath(int heroId) {
    using namespace Config::GlobalConfig;
    return JoinPath(JoinPath(DynamicResPrePath, SkeletonPrefabPathBattleUI),
                    std::to_string(heroId) + PrefabExtName);
}

std::string GetHeroEffectPrefabPath(int heroId, const std::string& effectName, int atkType) {
    std::string path = effectName;
    // Done before the test, so that both kinds of slash mark a path: common\hit becomes
    // common/hit.prefab below the effect folder.
    std::ranges::replace(path, '\\', '/');
    if (path.find('/') != std::string::npos) return kEffectFolder + path + ".prefab";

    switch (static_cast<AtkType>(atkType)) {
        case AtkType::Fetter:
            return fmt::format("{}LineupBuff/{}.prefab", kEffectFolder, effectName);
        case AtkType::SoulSkill:
            return fmt::format("{}Zarqu/{}/{}.prefab", kEffectFolder, heroId, effectName);
        default: return fmt::format("{}{}/{}.prefab", kEffectFolder, heroId, effectName);
    }
}

std::string GetAudioClipPath(const std::string& audioClipName) {
    return kSoundFolder + audioClipName + ".mp3";
}

std::string GetVideoClipPath(const std::string& videoClipName) {
    return kVideoFolder + videoClipName + ".mp4";
}

std::shared_ptr<Asset> LoadEditorAsset(const std::string& fullPath) {
    const AssetHandle handle = AssetBundles::Load(fullPath);
    std::shared_ptr<Asset> asset = handle.As();
    // A path that is not listed stays silent here, and the caller decides whether that is an
    // error.
    if (!asset && handle.IsListed()) {
        Log::Error("{} cannot be loaded. {}", fullPath, handle.ErrorText());
    }
    return asset;
}

float GetHeroPosX(int index) {
    const auto slot = SlotOf(index);
    return slot ? Define::ShowHeroPosSpace.x * static_cast<float>(slot->column) : 0;
}

float GetHeroPosY(int index) {
    const auto slot = SlotOf(index);
    if (!slot) return 0;
    // Slots 3 and 6 are both one row from the middle, but slot 6 gets the offset as well.
    const float offset = slot->column == 1 ? Define::ShowHeroCenterLineOffset : 0;
    return Define::ShowHeroPosSpace.y * static_cast<float>(slot->row) + offset;
}

}  // namespace Quenmar::BattleSkill::Tools
