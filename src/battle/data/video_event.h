#pragma once

// Plays a video; the show waits for it.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class VideoEvent : public StoredEvent<VideoEvent> {
public:
    std::string videoName;

    static void Describe(Engine::Fields<VideoEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
