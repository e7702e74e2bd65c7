/*
 * Moves, turns or scales a transform in a straight line from its present value to a target.
 * ChangeTransform records the start and the difference, then plays; each step calls ChangeValue,
 * which writes a point between the two. Finishing or being disabled discards the component through
 * Resume, while Destroy can first put the start value back.
 */
#include "tween/tweeners/transform_tweener.h"

namespace Quenmar {

using namespace Engine;
using enum EN_TransformTweenerType;

void TransformTweener::ChangeTransform(EN_TransformTweenerType _type, EN_TweenerPlayMode _play_mode,
                                       const Ref<Transform>& _tr, Vector3 _target_value,
                                       float _duration, float _start_delayTime,
                                       float _over_stayTime, int _limitNumber, Delegate<> _callBack,
                                       bool _is_ignoreTimeScale) {
    // Must come before PlayTween, whose first step may already write to the transform.
    SetProperty(_type, _tr, _target_value);
    PlayTween(_play_mode, _duration, _start_delayTime, _over_stayTime, _limitNumber,
              std::move(_callBack), _is_ignoreTimeScale);
}

void TransformTweener::Destroy(bool _isResumeStartInfo, EN_TransformTweenerType _type) {
    // A discarded tweener stays on the object until the frame ends; without this test, a second
    // call could write its old start value over a newer tween.
    if (_type != type_change || IsDiscarded()) return;
    if (_isResumeStartInfo) SetValueByType(vct_start);
    Discard();
}

void TransformTweener::ChangeValue(float _prossValue) {
    SetValueByType(vct_start + vct_change * _prossValue);
}

void TransformTweener::Resume() {
    Discard();
}

void TransformTweener::SetProperty(EN_TransformTweenerType type, const Ref<Transform>& transform,
                                   Vector3 target) {
    type_change = type;
    tr_target = transform;
    vct_start = GetValueByType();
    // Angles are subtracted as plain numbers: from 350 to 10 the change is -340, so the turn goes
    // the long way round.
    vct_change = target - vct_start;
}

Vector3 TransformTweener::GetValueByType() const {
    switch (type_change) {
        case LocalPosition: return tr_target->LocalPosition();
        case Position: return tr_target->Position();
        case LocalRotation: return tr_target->LocalEulerAngles();
        case Rotation: return tr_target->EulerAngles();
        case Scale: return tr_target->LocalScale();
        default: return {};
    }
}

void TransformTweener::SetValueByType(Vector3 value) const {
    // The transform may be gone by the time of a later step, which then writes nothing.
    Transform* target = tr_target.Get();
    if (!target) return;
    switch (type_change) {
        case LocalPosition: return target->SetLocalPosition(value);
        case Position: return target->SetPosition(value);
        case LocalRotation: return target->SetLocalEulerAngles(value);
        case Rotation: return target->SetEulerAngles(value);
        case Scale: return target->SetLocalScale(value);
        default: return;
    }
}

}  // namespace Quenmar
