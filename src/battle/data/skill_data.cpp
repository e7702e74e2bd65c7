/*
 * Creates, reads, copies and compares a skill, using the one field list in Describe for all but
 * creation. Reading goes from text to JSON to a new SkillData, whose show is read in turn by the
 * codec of SkillMovementData.
 */
#include "battle/data/skill_data.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "battle/data/lenient_fields.h"
#include "core/tools/json_tools.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace Quenmar::BattleSkill {

SkillData::SkillData(int id) : id(id), movementData(std::make_unique<SkillMovementData>()) {
    movementData->id = id;
}

SkillData::SkillData(int id, AtkType atkType) : SkillData(id) {
    movementData->atk_type = ToInt(atkType);
}

void SkillData::Describe(Engine::Fields<SkillData>& fields) {
    fields.Add("name", &SkillData::name);
    fields.Add("id", &SkillData::id);
    fields.Add("zwSolution", &SkillData::zwSolution);
    fields.Add("targetNum", &SkillData::targetNum);
    fields.Add("actorId", &SkillData::actorId);
    // The codec for this pointer reads a missing member as null, so a file without it replaces the
    // empty show from the constructor with no show.
    fields.Add("movementData", &SkillData::movementData);
}

std::unique_ptr<SkillData> SkillData::Deserialize(std::string_view path, std::string_view text) {
    try {
        const Engine::Json json = Engine::ParseJson(text);
        if (!json.is_object()) throw Engine::FormatError("a skill is an object");
        auto skill = std::make_unique<SkillData>(Quenmar::Tools::FixJsonDataToInt(json, "id"));
        // Members found in the file overwrite what the constructor set. A broken show is caught
        // and logged by SkillMovementData::Deserialize, so the skill still loads, with a null
        // movementData.
        ReadLeniently(*skill, json);
        return skill;
    } catch (const std::exception& failure) {
        Engine::Log::Error("加载数据出错 path:{} {}", path, failure.what());
        return nullptr;
    }
}

std::unique_ptr<SkillData> SkillData::Clone() const {
    auto copy = std::make_unique<SkillData>(id);
    // The copy's own empty show is replaced by a clone of this one, or by null when this skill has
    // none.
    Engine::TypeOf<SkillData>().Copy(this, copy.get(), {});
    return copy;
}

bool SkillData::IsSame(const SkillData* other) const {
    return other && Engine::TypeOf<SkillData>().Same(this, other);
}

}  // namespace Quenmar::BattleSkill
