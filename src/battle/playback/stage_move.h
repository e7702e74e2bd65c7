#pragma once

// How figures and effects move on the stage of a skill show.
//
// Places are world positions (x, y), and offsets panel units: 200 of them make a world unit. A move
// runs over a progress p from 0 to 1 and has two parts. The world part goes from the start P toward
// the target T, each axis along its own curve; the local part then adds an offset that goes from S
// to E, again each axis along its own curve. The z of the mover stays as it was.

#include <memory>

#include "battle/data/ani_cure.h"
#include "engine/base/delegate.h"
#include "engine/base/maths.h"
#include "engine/scene/transform.h"

namespace Quenmar::BattleSkill::Stage {

inline constexpr float kPanelUnitsPerWorldUnit = 200;

// World units, from the fixed layout of the stage.
inline constexpr float kStandOff = 0.565f;      // a figure stops this far in front of another
inline constexpr float kBesideCentre = 0.285f;  // a step beside the centre line
// From the centre line to the centre of a camp: the front column stands 170 panel units from the
// line, and the middle column one column step (138) behind it.
inline constexpr float kToCampCentre = (170 + 138) / kPanelUnitsPerWorldUnit;

// The world position, without z.
inline Engine::Vector2 PlaceOf(const Engine::Transform& transform) {
    return Engine::Vector2(transform.Position());
}

class Move {
public:
    // The curves may be null, which is linear.
    Move(const Engine::Transform& mover, Engine::Vector2 target, Engine::Vector2 offsetFrom,
         Engine::Vector2 offsetTo, const BAEvent_AniCure* moveX, const BAEvent_AniCure* moveY,
         const BAEvent_AniCure* offsetX, const BAEvent_AniCure* offsetY);

    // Both parts.
    void Step(Engine::Transform& mover, float p) const;

    // The offset alone, as the local position.
    void StepLocal(Engine::Transform& mover, float p) const;

    // Runs `step` over `seconds` on a tween of the mover, or at p = 1 now when `seconds` is not
    // positive. Destroying the mover ends the tween.
    static void Run(const Engine::Ref<Engine::Transform>& mover, float seconds,
                    Engine::Delegate<float> step);

private:
    Engine::Vector2 Offset(float p) const;

    Engine::Vector2 _from;
    Engine::Vector2 _delta;
    float _z;
    Engine::Vector2 _offsetFrom;
    Engine::Vector2 _offsetTo;
    Engine::Curve _moveX;
    Engine::Curve _moveY;
    Engine::Curve _offsetX;
    Engine::Curve _offsetY;
};

// Calls `end` after `seconds` on a tween of `host`, or now when that is not positive or there is no
// host. Destroying the host ends the wait without `end`.
void After(const Engine::Ref<Engine::Transform>& host, float seconds, Engine::Delegate<> end);

}  // namespace Quenmar::BattleSkill::Stage
