#include "ui/input/ui_button_scale_helper.h"

#include "tween/tween_manager.h"

using namespace Engine;

void UIButtonScaleHelper::Describe(Fields<UIButtonScaleHelper>& fields) {
    fields.Add("eType", &UIButtonScaleHelper::eType);
    fields.Add("targetScale", &UIButtonScaleHelper::targetScale);
    fields.Add("duration", &UIButtonScaleHelper::duration);
    fields.Add("showPointDown", &UIButtonScaleHelper::showPointDown);
}

void UIButtonScaleHelper::OnStarted() {
    _tr = GetTransform();
    _originVector = _tr->LocalScale();
}

void UIButtonScaleHelper::OnDisabled() {
    if (_valueTween) _valueTween->Kill();
    if (_tr) _tr->SetLocalScale(_originVector);
}

void UIButtonScaleHelper::AddTween(bool isDown) {
    if (!showPointDown || !Owner().ActiveInHierarchy()) return;
    if (_valueTween) _valueTween->Kill();

    const Vector3 start = GetTransform().LocalScale();
    const Vector3 target = _originVector * (isDown ? targetScale : 1);
    const auto scale = [tr = _tr, start, target](float progress) {
        tr->SetLocalScale(Lerp(start, target, progress));
    };
    _valueTween = Quenmar::TweenManager::Instance().CreateValueTweener(_tr, duration, scale);
    if (!_valueTween) return;
    _valueTween->SetOverCallBack([tr = _tr, target] { tr->SetLocalScale(target); }).Open();
}
