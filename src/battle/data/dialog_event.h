/*
 * Declares the dialogue event: a number and a voice path, stored through Describe and captioned
 * through GetMark.
 */
#pragma once

// A line of dialogue.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class DialogEvent : public StoredEvent<DialogEvent> {
public:
    int arg = 1;
    std::string voicePath;

    static void Describe(Engine::Fields<DialogEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
