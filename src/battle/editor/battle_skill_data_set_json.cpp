/*
 * Turns the parts of a skill's index entry into one line of text, and exposes the finished lines
 * to JSON as "infos".
 */
#include "battle/editor/battle_skill_data_set_json.h"

#include <string_view>

#include <fmt/format.h>

#include "battle/add_once.h"
#include "battle/editor/remove_all.h"

namespace Quenmar::BattleSkill {
namespace {

constexpr std::string_view kEffect = "Effect:";
constexpr std::string_view kSound = "Sound:";

}  // namespace

void BattleSkillData_SetJson::Describe(Engine::Fields<BattleSkillData_SetJson>& fields) {
    fields.Add("infos", &BattleSkillData_SetJson::infos);
}

// The prefix of a path decides its list and is then cut out; a path with neither prefix is
// dropped. Labels stay when their lists are empty: id 1001 with default types and no assets gives
// "1001,1,1,1,effect:|sound:|actorNode:".
std::string BattleSkillData_SetJson::SingleInfo::Mark() const {
    std::vector<std::string> effects, sounds;
    for (const std::string& path : asssetPaths) {
        if (path.starts_with(kEffect)) {
            AddOnce(effects, RemoveAll(path, kEffect));
        } else if (path.starts_with(kSound)) {
            AddOnce(sounds, RemoveAll(path, kSound));
        }
    }
    return fmt::format("{},{},{},{},effect:{}|sound:{}|actorNode:{}", id, atk_type,
                       skillUsefulCamp_type, skillTargetChoice_type, fmt::join(effects, ";"),
                       fmt::join(sounds, ";"), fmt::join(actorNodes, ";"));
}

}  // namespace Quenmar::BattleSkill
