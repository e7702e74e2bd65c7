// Reads a skill: it is refused with an error, or it copies, compares and captions, and what it
// writes reads back the same.

#include <cstdint>

#include "battle/data/actor_ani_event.h"
#include "battle/data/play_effect_event.h"
#include "battle/data/skill_data.h"
#include "battle/editor/json_text.h"
#include "engine/base/bytes.h"
#include "engine/base/log.h"

using namespace Quenmar::BattleSkill;

namespace {

// Traps instead of asserting, so the check also holds in builds that leave assertions out.
void Require(bool holds) {
    if (!holds) __builtin_trap();
}

// What playback asks of a curve.
void Play(const std::unique_ptr<BAEvent_AniCure>& cure) {
    // Samples the start, the middle and the end. The values are dropped, since only getting
    // through the calls matters.
    const Engine::Curve curve = BAEvent_AniCure::GetCure(cure.get());
    for (const float progress : {0.f, 0.5f, 1.f}) static_cast<void>(curve.Evaluate(progress));
}

void Play(const BaseEvent& event) {
    static_cast<void>(event.GetMark());
    static_cast<void>(event.Name());
    // Both event types hold four curves under the same names, but each is asked by its own cast.
    // Other events give only their mark and name.
    if (const auto* actor = dynamic_cast<const ActorAniEvent*>(&event)) {
        for (const auto* cure :
             {&actor->curePosX, &actor->curePosY, &actor->cureExtraPosX, &actor->cureExtraPosY})
            Play(*cure);
    }
    if (const auto* effect = dynamic_cast<const PlayEffectEvent*>(&event)) {
        for (const auto* cure :
             {&effect->curePosX, &effect->curePosY, &effect->cureExtraPosX, &effect->cureExtraPosY})
            Play(*cure);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refused inputs are the common case here, and printing an error for each would slow the run
    // down.
    Engine::Log::SetPrinting(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto skill = SkillData::Deserialize("fuzz.json", Engine::AsText({data, size}));
    // A refusal arrives as null, not as an exception.
    if (!skill) return 0;
    Require(skill->Clone()->IsSame(skill.get()));
    // Compared as data rather than as text, so the input may be laid out differently from what is
    // written.
    const auto back = SkillData::Deserialize("fuzz.json", JsonText(*skill));
    Require(back && back->IsSame(skill.get()));
    if (skill->movementData) {
        for (const auto& event : skill->movementData->events) Play(*event);
    }
    return 0;
}
