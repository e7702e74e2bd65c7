#pragma once

// Camera animations, of the camera itself or of its target.

#include <string>

#include "battle/data/base_event.h"

namespace Quenmar::BattleSkill {

// The fields that both kinds store.
template <class Self>
class CameraClipEvent : public StoredEvent<Self> {
public:
    bool isSuppyCamera = false;
    std::string clipName;

    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("isSuppyCamera", &Self::isSuppyCamera);
        fields.Add("clipName", &Self::clipName);
    }

    std::string GetMark() const override { return clipName; }
};

class CameraAniEvent : public CameraClipEvent<CameraAniEvent> {};

class CameraTargetAniEvent : public CameraClipEvent<CameraTargetAniEvent> {};

}  // namespace Quenmar::BattleSkill
