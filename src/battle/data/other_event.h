#pragma once

// The settlement or a portrait, for the game code.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class OtherEvent : public StoredEvent<OtherEvent> {
public:
    int oType = 1;  // OtherType
    std::string arg;

    static void Describe(Engine::Fields<OtherEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
