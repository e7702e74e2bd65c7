// An effect's mounting, its move, and its pause and resume.

#include <cmath>
#include <optional>

#include "battle/data/play_effect_event.h"
#include "battle/data/skill_enums.h"
#include "battle/playback/stage_move.h"
#include "engine/media/particles/particle_system.h"
#include "tween/timed/g_comp.h"

namespace Quenmar::BattleSkill {

using namespace Engine;

const std::string& PlayEffectEvent::PlayedEffectName(bool reversedPlay) const {
    const bool usesReversed =
        reversedPlay && reversedType == static_cast<int>(EffectReversedType::UseReversedEffect);
    // An empty name would leave the show without the effect that it preloaded.
    return usesReversed && !reversedEffectName.empty() ? reversedEffectName : effectName;
}

// Hangs the wrapper effectObj on the mount and then moves originObj, the effect inside it. cb is
// called once the move has started, or at once if there is nothing to move, and not when the
// effect ends.
void PlayEffectEvent::Execute(const Ref<Transform>& parent, const Ref<Transform>& followParent,
                              const Ref<SceneObject>& effectObj, const Ref<SceneObject>& originObj,
                              const Ref<Transform>& targetTr, const Ref<Transform>& centrePosTr,
                              bool reversedPlay, Delegate<> cb) {
    if (!effectObj) return;
    Transform& wrapper = effectObj->GetTransform();
    if (parent) wrapper.SetParent(parent, Keep::World);
    // Zero in the mount's space puts the wrapper right on the mount. The later SetParent to
    // followParent keeps that world place, so it has to come after this.
    wrapper.SetLocalPosition({});
    if (isResetLocal) {
        wrapper.SetLocalScale({1, 1, 1});
        wrapper.SetLocalRotation({});
    } else {
        const Vector3 scale = wrapper.LocalScale();
        // Drops a mirroring in x that the wrapper has on its new parent, for example -1 to 1, and
        // keeps its size and rotation.
        wrapper.SetLocalScale({std::abs(scale.x), scale.y, scale.z});
    }
    if (parent) effectObj->layer = parent->Owner().layer;
    if (followParent) wrapper.SetParent(followParent, Keep::World);

    if (!originObj) return cb();
    // Pause and Resume reach the effect through these two lists, so they have nothing to act on
    // until Execute has come this far.
    _particleSystems = originObj->GetComponentsInChildren<ParticleSystem>();
    _gComps = originObj->GetComponentsInChildren<GComp>();
    if (const auto particles = originObj->GetComponent<ParticleSystem>()) particles->Play();

    const auto orbit = static_cast<EffectMoveOrbitType>(moveOrbitType);
    if (orbit == EffectMoveOrbitType::None) return cb();

    const Ref<Transform> mover = originObj->GetTransform();
    const Vector2 self = Stage::PlaceOf(*mover);
    const float side = reversedPlay ? 1 : -1;  // toward the attacker's own camp
    const auto placeOf = [](const Ref<Transform>& transform) {
        return transform ? std::optional(Stage::PlaceOf(*transform)) : std::nullopt;
    };
    // Types without a case of their own keep the mover's own place: the world part then covers no
    // distance and only the offset moves it.
    std::optional<Vector2> point = self;
    switch (orbit) {
        case EffectMoveOrbitType::MoveToTarget:
        case EffectMoveOrbitType::OpposeTargetPos:
        case EffectMoveOrbitType::MoveAddAimToTarget: point = placeOf(targetTr); break;
        case EffectMoveOrbitType::Centre: point = placeOf(centrePosTr); break;
        case EffectMoveOrbitType::MoveToTargetCampCentre:
        case EffectMoveOrbitType::MoveToCampCentre:
            point = placeOf(centrePosTr);
            if (point) {
                const bool own = orbit == EffectMoveOrbitType::MoveToCampCentre;
                // With the centre at x = 0 in a normal show, the own camp's centre is at -1.54 and
                // the target camp's at 1.54; a reversed show swaps them.
                point->x += (own ? side : -side) * Stage::kToCampCentre;
            }
            break;
        case EffectMoveOrbitType::MoveToCentre:
            point = centrePosTr ? placeOf(centrePosTr->Parent()) : std::nullopt;
            break;
        default: break;
    }

    // A place that needs a missing target or centre is no move.
    if (point) {
        const Stage::Move move(*mover, *point, {posFromX, posFromY}, {posToX, posToY},
                               curePosX.get(), curePosY.get(), cureExtraPosX.get(),
                               cureExtraPosY.get());
        // This type leaves the world part out and writes the offset alone as the local position.
        const bool localOnly = orbit == EffectMoveOrbitType::OpposeLocal;
        Stage::Move::Run(mover, moveTime, [mover, move, localOnly](float p) {
            if (!mover) return;
            localOnly ? move.StepLocal(*mover, p) : move.Step(*mover, p);
        });
    }
    cb();
}

void PlayEffectEvent::Pause() {
    ChangeSpeed(0);
}

void PlayEffectEvent::Resume() {
    ChangeSpeed(1);
}

// Entries may have been destroyed since Execute gathered them, so each is tested.
void PlayEffectEvent::ChangeSpeed(float speed) const {
    for (const auto& particles : _particleSystems) {
        if (particles) particles->simulationSpeed = speed;
    }
    for (const auto& timed : _gComps) {
        if (timed) timed->ChangeGameTimeScale(speed);
    }
}

}  // namespace Quenmar::BattleSkill
