#pragma once

// Plays a sound.

#include <string>

#include "battle/data/base_event.h"
#include "engine/base/object.h"

namespace Engine {
class AudioSource;
}

namespace Quenmar::BattleSkill {

class AudioEvent : public StoredEvent<AudioEvent> {
public:
    std::string audioName;

    static void Describe(Engine::Fields<AudioEvent>& fields);

    std::string GetMark() const override;

    using BaseEvent::Execute;

    // Keeps the source that plays the sound, which Pause freezes and Resume releases.
    void Execute(const Engine::Ref<Engine::AudioSource>& audioSource);
    void Pause() override;
    void Resume() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
};

}  // namespace Quenmar::BattleSkill
