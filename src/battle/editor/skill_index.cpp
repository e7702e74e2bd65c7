// The skill index, from which the game prepares the assets of each skill.

#include <algorithm>
#include <array>
#include <filesystem>

#include <fmt/format.h>

#include "battle/add_once.h"
#include "battle/data/actor_ani_event.h"
#include "battle/data/audio_event.h"
#include "battle/data/define.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/skill_data.h"
#include "battle/editor/battle_skill_data_set_json.h"
#include "battle/editor/editor_tools.h"
#include "battle/editor/json_text.h"
#include "battle/editor/remove_all.h"
#include "battle/playback/tools.h"
#include "engine/base/log.h"

namespace Quenmar::BattleSkill {
namespace {

namespace fs = std::filesystem;

// This folder and the ending below are cut from an effect's full path, leaving the short name that
// the index holds.
constexpr std::string_view kEffectFolder = "Assets/DynamicRes/Prefabs/Effect/";
constexpr std::string_view kTemplateEnding = ".prefab";
constexpr std::string_view kIndexFile = "Set/set.json";

// Mount nodes that every figure has, which the index leaves out.
constexpr std::array<std::string_view, 7> kStandardNodes{"root", "ef_1", "ef_2", "ef_3",
                                                         "pao1", "pao2", "c1"};

// Each event of the skill's show that is of class Event.
template <class Event, class Visit>
void ForEach(const SkillData& skill, Visit visit) {
    // A skill without movement data visits nothing, so a visitor may use skill.movementData
    // without testing it again. The cast also accepts classes derived from Event.
    if (!skill.movementData) return;
    for (const auto& event : skill.movementData->events) {
        if (const auto* typed = dynamic_cast<const Event*>(event.get())) visit(*typed);
    }
}

// Relies on the order of the enumerators: whatever lies from Target to MoveFirstTargetCentre
// counts as moving away, except Back. An enumerator added between those two is counted as well.
bool IsMoveAway(int moveTargetType) {
    using enum ActorMoveTargetType;
    const auto move = static_cast<ActorMoveTargetType>(moveTargetType);
    return moveTargetType >= ToInt(Target) && moveTargetType <= ToInt(MoveFirstTargetCentre) &&
           move != Back;
}

}  // namespace

// Writes one line per skill, in the order given. With no data folder or an empty list it returns
// before writing, so an existing index stays as it was.
void SkillData::SaveSetJsonData(const std::vector<std::unique_ptr<SkillData>>& skillDatas) {
    if (!fs::is_directory(Define::DATA_DIR) || skillDatas.empty()) return;
    BattleSkillData_SetJson index;
    for (const auto& skill : skillDatas) {
        if (!skill) continue;
        BattleSkillData_SetJson::SingleInfo info{.id = skill->id};
        // Without movement data the three types keep SingleInfo's default of 1, and the skill
        // still gets its line, with empty asset and node lists.
        if (const SkillMovementData* data = skill->movementData.get()) {
            info.atk_type = data->atk_type;
            info.skillUsefulCamp_type = data->skillUsefulCamp_type;
            info.skillTargetChoice_type = data->skillTargetChoice_type;
        }
        info.asssetPaths = GetSkillDataAssets(*skill);
        info.actorNodes = GetSkillDataActorNodes(*skill);
        index.infos.push_back(info.Mark());
        // The check only logs: a skill whose moves do not balance is already in the index by now.
        if (const std::string warning = GetNoBackSkill(*skill); !warning.empty())
            Engine::Log::Warning("{}", warning);
    }
    Tools::WriteStringFile(fmt::format("{}{}", Define::DATA_DIR, kIndexFile), JsonText(index));
}

// Collects effects first, then sounds, each with the prefix by which SingleInfo::Mark later sorts
// them into its two lists.
std::vector<std::string> SkillData::GetSkillDataAssets(const SkillData& skill) {
    std::vector<std::string> assets;
    const auto addEffect = [&](const std::string& name) {
        // A nameless effect plays nothing, so it needs no asset.
        if (name.empty()) return;
        // The inner call removes the folder and the outer one the ending:
        // "Assets/DynamicRes/Prefabs/Effect/SkillTemp/1001/a.prefab" becomes "SkillTemp/1001/a"
        // and is listed as "Effect:SkillTemp/1001/a".
        const std::string path = RemoveAll(
            RemoveAll(
                Tools::GetHeroEffectPrefabPath(skill.actorId, name, skill.movementData->atk_type),
                kEffectFolder),
            kTemplateEnding);
        if (!path.empty()) AddOnce(assets, fmt::format("Effect:{}", path));
    };
    ForEach<PlayEffectEvent>(skill, [&](const PlayEffectEvent& effect) {
        // An event that uses a reversed effect lists both names, the reversed one first, since the
        // normal effect is added in either case.
        if (effect.reversedType == ToInt(EffectReversedType::UseReversedEffect))
            addEffect(effect.reversedEffectName);
        addEffect(effect.effectName);
    });
    ForEach<AudioEvent>(skill, [&](const AudioEvent& sound) {
        if (!sound.audioName.empty()) AddOnce(assets, fmt::format("Sound:{}", sound.audioName));
    });
    return assets;
}

// Lists the nodes that effects need beyond the standard ones. On a node type of Use or Effect,
// "weapon" is listed, while "ef_1" is standard and left out; other node types are ignored.
std::vector<std::string> SkillData::GetSkillDataActorNodes(const SkillData& skill) {
    std::vector<std::string> nodes;
    ForEach<PlayEffectEvent>(skill, [&](const PlayEffectEvent& effect) {
        const bool onFigure =
            effect.nodeType == ToInt(NodeType::Use) || effect.nodeType == ToInt(NodeType::Effect);
        const bool standard = std::find(kStandardNodes.begin(), kStandardNodes.end(),
                                        effect.nodeName) != kStandardNodes.end();
        if (onFigure && !effect.nodeName.empty() && !standard) AddOnce(nodes, effect.nodeName);
    });
    return nodes;
}

// Compares totals for the Atk actor only, not the order of the moves. Skill 1001 with two moves
// away and one back gives "1001_2_1"; equal counts, or more moves back, give an empty string.
std::string SkillData::GetNoBackSkill(const SkillData& skill) {
    int away = 0, back = 0;
    ForEach<ActorAniEvent>(skill, [&](const ActorAniEvent& actor) {
        if (actor.actorType != ToInt(ActorType::Atk)) return;
        if (IsMoveAway(actor.moveTargetType)) ++away;
        if (actor.moveTargetType == ToInt(ActorMoveTargetType::Back)) ++back;
    });
    return back < away ? fmt::format("{}_{}_{}", skill.id, away, back) : std::string();
}

}  // namespace Quenmar::BattleSkill
