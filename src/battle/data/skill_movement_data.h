#pragma once

// The show of one skill: its header and its timed events, in file order.

#include <memory>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class SkillMovementData {
public:
    int id = 0;
    int atk_type = 1;                // AtkType
    int skillUsefulCamp_type = 1;    // SkillUsefulCampType
    int skillTargetChoice_type = 1;  // SkillTargetChoiceType
    float totalTime = 0;             // the show ends when its clock passes this
    bool skillHasMask = false;
    int skillShowHideHp = 0;
    int skillUIShowHide = 0;
    float maskStopTime = 0;
    EventList events;  // never holds null

    static void Describe(Engine::Fields<SkillMovementData>& fields);

    // Null for a null node. A failure is logged and gives null too.
    static std::unique_ptr<SkillMovementData> Deserialize(const Engine::Json* json);

    std::unique_ptr<SkillMovementData> Clone() const;
    // The same header and the same events in any order.
    bool IsSame(const SkillMovementData* other) const;
};

}  // namespace Quenmar::BattleSkill

namespace Engine {

// The movement data object, or null.
template <>
struct Codec<std::unique_ptr<Quenmar::BattleSkill::SkillMovementData>> {
    using Pointer = std::unique_ptr<Quenmar::BattleSkill::SkillMovementData>;

    static void Read(Pointer& data, const JsonReader& json);
    static void Write(const Pointer& data, JsonWriter json);
    static void Copy(const Pointer& from, Pointer& to, const CopyMap&);
    static bool Same(const Pointer& a, const Pointer& b);
};

}  // namespace Engine
