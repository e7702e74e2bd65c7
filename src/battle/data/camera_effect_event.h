#pragma once

// A black mask, a camera shake, a focus or the end of a focus. Some fields read from a file
// that lacks them differently from how a new event starts (see Describe).

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

class CameraEffectEvent : public StoredEvent<CameraEffectEvent> {
public:
    int eType = 1;  // CameraEffectType
    float duration = 1;
    int shake_mode = 1;  // CameraShakeMode
    int shake_number = 2;
    float shake_speed = 20;
    bool ignoreReversed = false;  // set: a reversed show negates the shake's direction
    float shake_volumeXY_x = 5;
    float shake_volumeXY_y = 5;
    bool shake_volumeXY_randomX = false;
    bool shake_volumeXY_randomY = false;
    float shake_volumeXY_randomX_min = 0;
    float shake_volumeXY_randomX_max = 0;
    float shake_volumeXY_randomX_limit = 0;
    float shake_volumeXY_randomY_min = 0;
    float shake_volumeXY_randomY_max = 0;
    float shake_volumeXY_randomY_limit = 0;
    float shake_volumeRotate = 5;
    float shake_amountMin = 1;
    float shake_amountMax = 5;
    int focus_type = 0;  // CameraFocusType
    float focus_offsetX = 0;
    float focus_offsetY = 0;

    static void Describe(Engine::Fields<CameraEffectEvent>& fields);

    std::string GetMark() const override;
};

}  // namespace Quenmar::BattleSkill
