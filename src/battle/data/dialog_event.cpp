/*
 * Lists the stored fields of a dialogue event and gives it a fixed caption, whatever its fields
 * hold.
 */
#include "battle/data/dialog_event.h"

namespace Quenmar::BattleSkill {

void DialogEvent::Describe(Engine::Fields<DialogEvent>& fields) {
    fields.Add("arg", &DialogEvent::arg);
    fields.Add("voicePath", &DialogEvent::voicePath);
}

std::string DialogEvent::GetMark() const {
    return "对话";
}

}  // namespace Quenmar::BattleSkill
