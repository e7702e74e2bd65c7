/*
 * Switches a tick on and off and, through a group, switches the other members off when one comes
 * on. Only enabled toggles are members, so joining and leaving follow OnEnabled and OnDisabled.
 */
#include "engine/ui/controls/toggle.h"

namespace Engine {

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    // Loops over a copy, as listeners called by SetIsOn may change the membership.
    for (const Ref<Toggle>& member : std::vector(_members)) {
        if (!chosen.IsOn()) return;  // a listener has chosen another
        if (member && member.Get() != &chosen) member->SetIsOn(false);
    }
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("graphic", &Toggle::graphic);
    fields.Add("group", &Toggle::_group);
}

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    SetIsOnWithoutNotify(isOn);
    // Switching off the others runs their listeners, which may have changed this toggle back; then
    // there is nothing to report.
    if (_isOn == isOn) onValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowTick(colors.fadeDuration);
    // Runs after _isOn is set. A toggle going off also gets here, but SwitchOffAllBut returns at
    // once for it, which ends the recursion.
    if (_group && IsActiveAndEnabled()) _group->SwitchOffAllBut(*this);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    // Must come before _group is replaced, since it removes this toggle from the old group.
    LeaveGroup();
    _group = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    const bool mustStayOn = _isOn && _group && !_group->allowSwitchOff;
    if (Accepts(event) && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowTick(0);
    JoinGroup();
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    LeaveGroup();
}

void Toggle::JoinGroup() {
    if (!_group) return;
    _group->_members.emplace_back(this);
    _group->SwitchOffAllBut(*this);
}

void Toggle::LeaveGroup() {
    if (_group) std::erase(_group->_members, Ref(this));
}

void Toggle::ShowTick(float seconds) const {
    if (graphic) graphic->CrossFadeColor(Color::White().WithAlpha(_isOn ? 1 : 0), seconds);
}

}  // namespace Engine
