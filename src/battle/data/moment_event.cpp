/*
 * Lists the stored fields of a moment event and captions it by mType, with `choice` selecting
 * between the two captions for Hurt.
 */
#include "battle/data/moment_event.h"

#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill {

void MomentEvent::Describe(Engine::Fields<MomentEvent>& fields) {
    // The fallback 2 is MomentType::Damage, while the member itself starts at 1.
    fields.Add("mType", &MomentEvent::mType, 2);
    fields.Add("arg", &MomentEvent::arg);
    fields.Add("choice", &MomentEvent::choice);
}

std::string MomentEvent::GetMark() const {
    switch (static_cast<MomentType>(mType)) {
        case MomentType::Damage: return "算";
        case MomentType::Hurt: return choice ? "受击" : "受击(算)";
    }
    return "无";
}

}  // namespace Quenmar::BattleSkill
