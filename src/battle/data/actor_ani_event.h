#pragma once

// Plays a clip on one of the two figures, and may move it.

#include <memory>
#include <string>

#include "battle/data/ani_cure.h"
#include "battle/data/base_event.h"
#include "engine/base/delegate.h"
#include "engine/base/maths.h"

namespace Engine {
class SceneObject;
class SkeletonGraphic;
class Transform;
}  // namespace Engine

namespace Quenmar::BattleSkill {

class ActorAniEvent : public StoredEvent<ActorAniEvent> {
public:
    std::string clipName;  // "hit" also makes the show add a damage moment
    int actorType = 1;     // ActorType
    int layerType = 0;
    bool isPlayByTime = false;  // stretch the clip to playTime seconds
    float playTime = 0;         // at 0 or less no clip plays when stretching
    bool playOverIdle = true;   // without a clip, loop the idle animation after the move
    int moveTargetType = 0;     // ActorMoveTargetType
    float moveTime = 0;
    int limitLine = 2;  // the slot whose height a LimitLine move aims at
    float posFromX = 0;
    float posFromY = 0;
    float posToX = 0;
    float posToY = 0;
    // Progress of the offset from posFrom to posTo, per axis.
    std::unique_ptr<BAEvent_AniCure> cureExtraPosX;
    std::unique_ptr<BAEvent_AniCure> cureExtraPosY;
    // Progress of the move toward the target point, per axis.
    std::unique_ptr<BAEvent_AniCure> curePosX;
    std::unique_ptr<BAEvent_AniCure> curePosY;

    static void Describe(Engine::Fields<ActorAniEvent>& fields);

    std::string GetMark() const override;

    using BaseEvent::Execute;

    // Plays the clip on the figure that actorType names and moves it toward the target of
    // moveTargetType. The start positions and the centre are world places; a figure or a graphic
    // may be missing, and without the moving figure nothing happens and `cb` is not called.
    void Execute(const Engine::Ref<Engine::SceneObject>& atkGo,
                 const Engine::Ref<Engine::SkeletonGraphic>& atkSG, Engine::Vector2 atkStartPos,
                 const Engine::Ref<Engine::SceneObject>& defGo,
                 const Engine::Ref<Engine::SkeletonGraphic>& defSG, Engine::Vector2 defStartPos,
                 const Engine::Ref<Engine::Transform>& centrePosTr, bool reversedPlay,
                 Engine::Delegate<> cb = {});
};

}  // namespace Quenmar::BattleSkill
