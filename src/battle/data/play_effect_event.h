#pragma once

// Mounts an effect on a figure or the UI layer, and may move it.

#include <memory>
#include <string>

#include "battle/data/ani_cure.h"
#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class PlayEffectEvent : public StoredEvent<PlayEffectEvent> {
public:
    std::string effectName;
    int nodeType = 1;           // NodeType
    std::string nodeName;       // found below the chosen figure or layer
    bool isResetLocal = false;  // reset the effect's local scale and rotation when mounted
    std::string bindBuffId;
    int layerType = 0;
    int reversedType = 0;            // EffectReversedType
    std::string reversedEffectName;  // used instead in a reversed show when reversedType is 2
    bool isMulTarget = false;
    int moveOrbitType = 0;  // EffectMoveOrbitType
    float moveTime = 0;
    float posFromX = 0;
    float posFromY = 0;
    float posToX = 0;
    float posToY = 0;
    std::unique_ptr<BAEvent_AniCure> cureExtraPosX;
    std::unique_ptr<BAEvent_AniCure> cureExtraPosY;
    std::unique_ptr<BAEvent_AniCure> curePosX;
    std::unique_ptr<BAEvent_AniCure> curePosY;

    static void Describe(Engine::Fields<PlayEffectEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
