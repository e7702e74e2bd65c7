#pragma once

// A black mask, a camera shake, a focus or the end of a focus. A file that lacks them means 5 for
// the six random shake ranges and 1 (Target) for focus_type, though a new event starts them at 0.

#include <string>

#include "battle/data/base_event.h"
#include "battle/data/skill_enums.h"
#include "engine/base/delegate.h"
#include "engine/base/maths.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Quenmar {
class Shake;
class ValueTweener;
}  // namespace Quenmar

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

    // Moves the focus to a mode, at a progress, with an extra offset in panel units.
    using FocusAction = Engine::Delegate<BattleCameraFocusMode, float, Engine::Vector2>;
    // Moves the focus back, at a progress.
    using ResumeAction = Engine::Delegate<float>;

    using BaseEvent::Execute;

    // Plays the effect of eType over `duration` seconds: the mask `maskGo`, a shake of `camera`, or
    // a focus through the callbacks. The slots and isUseSelfCamp choose whom a focus aims at. Every
    // tween lives on the mask's parent, so the mask's object must be there for it to run over
    // time; without it the effect ends at once.
    void Execute(bool reversedPlay, bool isUseSelfCamp, int playAtkPos, int playDefPos,
                 const Engine::Ref<Engine::SceneObject>& maskGo,
                 const Engine::Ref<Engine::Camera>& camera, FocusAction focusAction,
                 ResumeAction resumeAction);

    // Freezes the shake, or stops the tween where it is; Resume plays what was left of it.
    void Pause() override;
    void Resume() override;

private:
    static BattleCameraFocusMode GetHeroFocusMode(int heroPos, bool isLeft);

    void PlayShake(const Engine::Ref<Engine::Camera>& camera);
    void PlayFocus(bool isUseSelfCamp, int playAtkPos, int playDefPos);
    Engine::Vector2 FocusOffset() const;

    // Runs the last `remaining` seconds of the effect; see Execute.
    void PlayRest(float remaining);
    void StepRest(float remaining, float p);
    void EndRest();
    void KillTween();

    Engine::Ref<ValueTweener> _tween;
    float _tweenTime = 0;  // seconds of the effect played
    Engine::Ref<Shake> _shakeCom;
    Engine::Ref<Engine::SceneObject> _maskGo;
    FocusAction _focusAction;
    ResumeAction _resumeAction;
    BattleCameraFocusMode _focusMode = BattleCameraFocusMode::None;
    bool _reversedPlay = false;
};

}  // namespace Quenmar::BattleSkill
