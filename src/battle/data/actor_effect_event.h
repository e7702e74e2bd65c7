#pragma once

// Tints a figure or trails afterimages behind it.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class ActorEffectEvent : public StoredEvent<ActorEffectEvent> {
public:
    int eType = 1;  // ActorEffectType
    float duration = 1;
    int actorType = 1;    // ActorType
    float color_cIn = 0;  // fade-in and fade-out seconds of the colour
    float color_cOut = 0;
    float color_r = 1;
    float color_g = 1;
    float color_b = 1;
    float color_a = 1;
    int actorGhost_Type = 1;      // ActorGhostType
    float ghost_duration = 0.2f;  // life of one afterimage
    float ghost_interval = 0.1f;
    bool ignoreOffset = true;
    float pureColor_intension = 1;
    float ghost_color_r = 1;
    float ghost_color_g = 1;
    float ghost_color_b = 1;
    float ghost_color_a = 1;

    static void Describe(Engine::Fields<ActorEffectEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
