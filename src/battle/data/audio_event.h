#pragma once

// Plays a sound.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class AudioEvent : public StoredEvent<AudioEvent> {
public:
    std::string audioName;

    static void Describe(Engine::Fields<AudioEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
