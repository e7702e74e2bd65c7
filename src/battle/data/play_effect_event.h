#pragma once

// Mounts an effect on a figure or the UI layer, and may move it.

#include <memory>
#include <string>
#include <vector>

#include "battle/data/ani_cure.h"
#include "battle/data/base_event.h"
#include "engine/base/delegate.h"

class GComp;

namespace Engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine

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

    // The effect that a show plays: reversedEffectName in a reversed show when reversedType is
    // UseReversedEffect and that name is set, else effectName.
    const std::string& PlayedEffectName(bool reversedPlay) const;

    using BaseEvent::Execute;

    // Mounts the wrapper `effectObj` on `parent`, or below `followParent` when that is given,
    // starts the particles of the effect `originObj` and moves it by moveOrbitType. The target, the
    // centre and its parent are the places that a move aims at.
    void Execute(const Engine::Ref<Engine::Transform>& parent,
                 const Engine::Ref<Engine::Transform>& followParent,
                 const Engine::Ref<Engine::SceneObject>& effectObj,
                 const Engine::Ref<Engine::SceneObject>& originObj,
                 const Engine::Ref<Engine::Transform>& targetTr,
                 const Engine::Ref<Engine::Transform>& centrePosTr, bool reversedPlay,
                 Engine::Delegate<> cb = {});

    // Freeze and release the particles and timed behaviours of the effect; a move goes on.
    void Pause() override;
    void Resume() override;

private:
    void ChangeSpeed(float speed) const;

    // Those on active objects when the effect was mounted.
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    std::vector<Engine::Ref<GComp>> _gComps;
};

}  // namespace Quenmar::BattleSkill
