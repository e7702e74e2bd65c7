// A sound's pause and resume.

#include "battle/data/audio_event.h"
#include "engine/media/audio/audio_source.h"

namespace Quenmar::BattleSkill {

namespace {
constexpr float kFrozen = 0;  // a sound at pitch 0 stands still
constexpr float kPlaying = 1;
}  // namespace

void AudioEvent::Execute(const Engine::Ref<Engine::AudioSource>& audioSource) {
    _audioSource = audioSource;
}

void AudioEvent::Pause() {
    if (_audioSource) _audioSource->pitch = kFrozen;
}

void AudioEvent::Resume() {
    if (_audioSource) _audioSource->pitch = kPlaying;
}

}  // namespace Quenmar::BattleSkill
