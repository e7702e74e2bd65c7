/*
 * Moves transforms along curves on tweens from TweenManager. A Move freezes the start, the
 * distance, the z and the curves when it is made, so a step is computed from p alone and not from
 * the step before. Run feeds p to a step function, and After uses a tween without a step as a
 * timer.
 */
#include "battle/playback/stage_move.h"

#include "tween/tween_manager.h"

namespace Quenmar::BattleSkill::Stage {

using namespace Engine;

// _delta is computed from _from, so _from must stay declared before it in the class.
Move::Move(const Transform& mover, Vector2 target, Vector2 offsetFrom, Vector2 offsetTo,
           const BAEvent_AniCure* moveX, const BAEvent_AniCure* moveY,
           const BAEvent_AniCure* offsetX, const BAEvent_AniCure* offsetY)
    : _from(PlaceOf(mover)),
      _delta(target - _from),
      _z(mover.Position().z),
      _offsetFrom(offsetFrom),
      _offsetTo(offsetTo),
      _moveX(BAEvent_AniCure::GetCure(moveX)),
      _moveY(BAEvent_AniCure::GetCure(moveY)),
      _offsetX(BAEvent_AniCure::GetCure(offsetX)),
      _offsetY(BAEvent_AniCure::GetCure(offsetY)) {}

void Move::Step(Transform& mover, float p) const {
    mover.SetPosition(
        {_from.x + _delta.x * _moveX.Evaluate(p), _from.y + _delta.y * _moveY.Evaluate(p), _z});
    // Read back after the world part is written, so the offset is added to a fresh base and does
    // not pile up over the steps.
    const Vector3 local = mover.LocalPosition();
    const Vector2 offset = Offset(p);
    mover.SetLocalPosition({local.x + offset.x, local.y + offset.y, local.z});
}

void Move::StepLocal(Transform& mover, float p) const {
    const Vector2 offset = Offset(p);
    mover.SetLocalPosition({offset.x, offset.y, 0});
}

Vector2 Move::Offset(float p) const {
    const Vector2 span = _offsetTo - _offsetFrom;
    return {_offsetFrom.x + span.x * _offsetX.Evaluate(p),
            _offsetFrom.y + span.y * _offsetY.Evaluate(p)};
}

void Move::Run(const Ref<Transform>& mover, float seconds, Delegate<float> step) {
    if (seconds > 0) {
        if (const auto tween = TweenManager::Instance().CreateValueTweener(mover, seconds, step)) {
            return tween->Open();
        }
    }
    step(1);
}

void After(const Ref<Transform>& host, float seconds, Delegate<> end) {
    if (seconds > 0) {
        if (const auto tween = TweenManager::Instance().CreateValueTweener(host, seconds, {})) {
            return tween->SetOverCallBack(std::move(end)).Open();
        }
    }
    end();
}

}  // namespace Quenmar::BattleSkill::Stage
