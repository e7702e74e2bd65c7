/*
 * Lists the stored fields of this event and captions it by oType; a number that OtherType does not
 * name gives an empty caption.
 */
#include "battle/data/other_event.h"

#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill {

void OtherEvent::Describe(Engine::Fields<OtherEvent>& fields) {
    fields.Add("oType", &OtherEvent::oType);
    fields.Add("arg", &OtherEvent::arg);
}

std::string OtherEvent::GetMark() const {
    switch (static_cast<OtherType>(oType)) {
        case OtherType::Result: return "结算";
        case OtherType::PilotDraw: return "立绘";
    }
    return "";
}

}  // namespace Quenmar::BattleSkill
