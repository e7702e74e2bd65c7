#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Toggle;

// Keeps at most one of the enabled toggles that name it switched on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  // whether a click on the one that is on may leave none on

    static void Describe(Fields<ToggleGroup>& fields);

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& chosen);

    std::vector<Ref<Toggle>> _members;
};

// A control that a click switches on and off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    // Raised inside the call that changes it, and only on a change. In a group, the toggle that
    // goes off comes first.
    Event<bool> onValueChanged;

    Ref<Graphic> graphic;  // the tick, which shows while it is on

    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    const Ref<ToggleGroup>& Group() const { return _group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void JoinGroup();
    void LeaveGroup();
    void ShowTick(float seconds) const;

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace Engine
