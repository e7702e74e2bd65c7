#pragma once

#include "engine/scene/transform.h"
#include "tween/tweeners/base_tweener.h"

namespace Quenmar {

enum class EN_TransformTweenerType {
    None,
    LocalPosition,
    Position,
    LocalRotation,
    Rotation,
    Scale
};

// Takes the position, rotation or scale of a transform from its present value to a target, and then
// destroys itself. Each Euler angle runs straight from its reading in [0, 360), so a turn from 350
// to 10 degrees goes the long way round.
class TransformTweener : public BaseTweener {
public:
    void ChangeTransform(EN_TransformTweenerType _type, EN_TweenerPlayMode _play_mode,
                         const Engine::Ref<Engine::Transform>& _tr, Engine::Vector3 _target_value,
                         float _duration, float _start_delayTime, float _over_stayTime,
                         int _limitNumber, Engine::Delegate<> _callBack, bool _is_ignoreTimeScale);

    // Kills the tween if it is of that type, and if asked puts its start value back.
    void Destroy(bool _isResumeStartInfo, EN_TransformTweenerType _type);

protected:
    void ChangeValue(float _prossValue) override;
    void Resume() override;

private:
    void SetProperty(EN_TransformTweenerType type, const Engine::Ref<Engine::Transform>& transform,
                     Engine::Vector3 target);
    Engine::Vector3 GetValueByType() const;
    void SetValueByType(Engine::Vector3 value) const;

    EN_TransformTweenerType type_change = EN_TransformTweenerType::None;
    Engine::Ref<Engine::Transform> tr_target;
    Engine::Vector3 vct_start;
    Engine::Vector3 vct_change;
};

}  // namespace Quenmar
