/*
 * Takes over the item toggles of an opened list, so that a choice passes through `OnSelectItemEx`
 * even if it is the current item. A click first lets the base class do its work, then swaps the
 * toggles' listeners.
 */
#include "ui/input/repeat_dropdown.h"

using namespace Engine;

void RepeatDropdown::Describe(Fields<RepeatDropdown>& fields) {
    fields.Inherit<Dropdown>();
    fields.Add("AlwaysCallback", &RepeatDropdown::AlwaysCallback);
}

void RepeatDropdown::OnPointerClick(PointerEventData& event) {
    Dropdown::OnPointerClick(event);
    const Ref<Transform> content = GetTransform().Find("Dropdown List/Viewport/Content");
    if (!content) return;
    for (const Ref<Toggle>& toggle : content->Owner().GetComponentsInChildren<Toggle>()) {
        // Cleared first, so that switching the toggle off calls no listener. With every item off,
        // a press on the current one is a change too.
        toggle->onValueChanged.Clear();
        toggle->SetIsOn(false);
        toggle->onValueChanged.Add(this, [this, toggle](bool) { OnSelectItemEx(*toggle); });
    }
}

void RepeatDropdown::OnSelectItemEx(Toggle& toggle) {
    if (!toggle.IsOn()) return toggle.SetIsOn(true);  // which comes back here

    // Child 1 is option 0; the template gives -1 and is ignored.
    const int index = toggle.GetTransform().SiblingIndex() - 1;  // the first is the template
    if (index < 0) return;
    if (index == Value() && AlwaysCallback) {
        onValueChanged(index);
    } else {
        SetValue(index);
    }
    Hide();
}
