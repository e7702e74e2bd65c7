/*
 * Lists the sound name as the stored field and captions the event with it, or with a bare label
 * when empty.
 */
#include "battle/data/audio_event.h"

#include <fmt/format.h>

namespace Quenmar::BattleSkill {

void AudioEvent::Describe(Engine::Fields<AudioEvent>& fields) {
    fields.Add("audioName", &AudioEvent::audioName);
}

std::string AudioEvent::GetMark() const {
    return audioName.empty() ? "音效" : fmt::format("音效({})", audioName);
}

}  // namespace Quenmar::BattleSkill
