/*
 * Lists the stored fields of the event that tints a figure or leaves afterimages, and gives it one
 * of two captions.
 */
#include "battle/data/actor_effect_event.h"

#include "battle/data/skill_enums.h"

namespace Quenmar::BattleSkill {

// Each string is the member name in stored skill data. Renaming one makes data saved under the old
// name load with the field's default, since a missing member falls back to it. Tint and afterimage
// settings are both stored, whichever effect eType selects.
void ActorEffectEvent::Describe(Engine::Fields<ActorEffectEvent>& fields) {
    fields.Add("eType", &ActorEffectEvent::eType);
    fields.Add("duration", &ActorEffectEvent::duration);
    fields.Add("actorType", &ActorEffectEvent::actorType);
    fields.Add("color_cIn", &ActorEffectEvent::color_cIn);
    fields.Add("color_cOut", &ActorEffectEvent::color_cOut);
    fields.Add("color_r", &ActorEffectEvent::color_r);
    fields.Add("color_g", &ActorEffectEvent::color_g);
    fields.Add("color_b", &ActorEffectEvent::color_b);
    fields.Add("color_a", &ActorEffectEvent::color_a);
    fields.Add("actorGhost_Type", &ActorEffectEvent::actorGhost_Type);
    fields.Add("ghost_duration", &ActorEffectEvent::ghost_duration);
    fields.Add("ghost_interval", &ActorEffectEvent::ghost_interval);
    fields.Add("ignoreOffset", &ActorEffectEvent::ignoreOffset);
    fields.Add("pureColor_intension", &ActorEffectEvent::pureColor_intension);
    fields.Add("ghost_color_r", &ActorEffectEvent::ghost_color_r);
    fields.Add("ghost_color_g", &ActorEffectEvent::ghost_color_g);
    fields.Add("ghost_color_b", &ActorEffectEvent::ghost_color_b);
    fields.Add("ghost_color_a", &ActorEffectEvent::ghost_color_a);
}

std::string ActorEffectEvent::GetMark() const {
    // A code other than Ghost, even an unknown one, is captioned as a colour change.
    return eType == ToInt(ActorEffectType::Ghost) ? "残影" : "变色";
}

}  // namespace Quenmar::BattleSkill
