/*
 * Reads, copies and compares the show of a skill, and supplies the codec through which an owning
 * pointer to it takes part in field lists. Read, Copy and Same of the codec lead to Deserialize,
 * Clone and IsSame, which in turn work through the fields in Describe. A null pointer is a valid
 * value throughout and stands for a skill without a show.
 */
#include "battle/data/skill_movement_data.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "battle/data/lenient_fields.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace Quenmar::BattleSkill {

void SkillMovementData::Describe(Engine::Fields<SkillMovementData>& fields) {
    fields.Add("id", &SkillMovementData::id);
    fields.Add("atk_type", &SkillMovementData::atk_type);
    fields.Add("skillUsefulCamp_type", &SkillMovementData::skillUsefulCamp_type);
    fields.Add("skillTargetChoice_type", &SkillMovementData::skillTargetChoice_type);
    fields.Add("totalTime", &SkillMovementData::totalTime);
    fields.Add("skillHasMask", &SkillMovementData::skillHasMask);
    fields.Add("skillShowHideHp", &SkillMovementData::skillShowHideHp);
    fields.Add("skillUIShowHide", &SkillMovementData::skillUIShowHide);
    fields.Add("maskStopTime", &SkillMovementData::maskStopTime);
    fields.Add("events", &SkillMovementData::events);
}

std::unique_ptr<SkillMovementData> SkillMovementData::Deserialize(const Engine::Json* json) {
    // Absence is not an error: a null pointer or JSON null returns null without logging, while a
    // value of another wrong kind, such as a number, is logged below.
    if (!json || json->is_null()) return nullptr;
    try {
        if (!json->is_object()) throw Engine::FormatError("the movement data is no object");
        auto data = std::make_unique<SkillMovementData>();
        ReadLeniently(*data, *json);
        return data;
    } catch (const std::exception& failure) {
        Engine::Log::Error("加载数据出错：{}", failure.what());
        return nullptr;
    }
}

std::unique_ptr<SkillMovementData> SkillMovementData::Clone() const {
    auto copy = std::make_unique<SkillMovementData>();
    Engine::TypeOf<SkillMovementData>().Copy(this, copy.get(), {});
    return copy;
}

bool SkillMovementData::IsSame(const SkillMovementData* other) const {
    return other && Engine::TypeOf<SkillMovementData>().Same(this, other);
}

}  // namespace Quenmar::BattleSkill

namespace Engine {

using Quenmar::BattleSkill::SkillMovementData;
using MovementCodec = Codec<std::unique_ptr<SkillMovementData>>;

void MovementCodec::Read(Pointer& data, const JsonReader& json) {
    // The previous show is released even when reading fails, because the result, null included,
    // replaces it.
    data = SkillMovementData::Deserialize(&json.Raw());
}

void MovementCodec::Write(const Pointer& data, JsonWriter json) {
    // Null is written out as JSON null, which Read turns back into a null pointer.
    if (!data) return json.SetNull();
    json.BeginObject();
    TypeOf<SkillMovementData>().Write(data.get(), json);
}

void MovementCodec::Copy(const Pointer& from, Pointer& to, const CopyMap&) {
    // Makes a deep copy, so the two owners never share a show. The caller's map is not used; Clone
    // starts with an empty one.
    to = from ? from->Clone() : nullptr;
}

bool MovementCodec::Same(const Pointer& a, const Pointer& b) {
    // Two null pointers are equal, and a null one differs from any show. IsSame is reached only
    // when both exist.
    return a && b ? a->IsSame(b.get()) : !a && !b;
}

}  // namespace Engine
