#pragma once

// A moment at which damage or healing shows. mType reads as Damage from a file that
// lacks it, but a new event starts as Hurt.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class MomentEvent : public StoredEvent<MomentEvent> {
public:
    int mType = 1;  // MomentType
    std::string arg;
    bool choice = false;

    static void Describe(Engine::Fields<MomentEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
