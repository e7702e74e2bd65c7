/*
 * Reduces pointer, selection and interactability to a single state and fades a graphic to that
 * state's tint. Event handlers only update flags and then call ShowState, which works out the
 * state afresh and starts a transition if it differs from the one last shown. Enabling shows the
 * state at once, and disabling clears the flags and the tint.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/events/event_system.h"

namespace Engine {

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Add("normalColor", &ColorBlock::normalColor);
    fields.Add("highlightedColor", &ColorBlock::highlightedColor);
    fields.Add("pressedColor", &ColorBlock::pressedColor);
    fields.Add("selectedColor", &ColorBlock::selectedColor);
    fields.Add("disabledColor", &ColorBlock::disabledColor);
    fields.Add("colorMultiplier", &ColorBlock::colorMultiplier);
    fields.Add("fadeDuration", &ColorBlock::fadeDuration);
}

// Alpha is scaled too: a disabled alpha of 0.5 with a multiplier of 2 becomes 1.
Color ColorBlock::Multiplied(Color color) const {
    return color * Color{colorMultiplier, colorMultiplier, colorMultiplier, colorMultiplier};
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::_interactable);
    fields.Add("transition", &Selectable::transition);
    fields.Add("colors", &Selectable::colors);
    fields.Add("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

// The first match wins, so a selected control under the pointer shows as Selected, not
// Highlighted, and one that can't be used shows as Disabled even while pressed.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (EventSystem::Selected().Get() == &Owner()) return SelectionState::Selected;
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (!Accepts(event)) return;
    // Set before the selection changes, so that a state shown during that call is already Pressed.
    _pressed = true;
    EventSystem::SetSelected(Owner(), event);
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // Doesn't ask Accepts, so a press also ends on a control that stopped being interactable while
    // held.
    if (event.IsPrimary()) _pressed = false;
    ShowState();
}

void Selectable::OnSelect(BaseEventData&) {
    ShowState();
}

void Selectable::OnDeselect(BaseEventData&) {
    ShowState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic) return;
    targetGraphic->CrossFadeColor(colors.Multiplied(ColorOf(state)),
                                  instant ? 0 : colors.fadeDuration);
}

void Selectable::OnEnabled() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    // Recorded directly, so that the first state appears without a fade and later calls of
    // ShowState compare with it.
    _shown = CurrentState();
    DoStateTransition(_shown, true);
}

// It hears no more events, so it forgets those it has heard.
void Selectable::OnDisabled() {
    _hovered = _pressed = false;
    if (EventSystem::Selected().Get() == &Owner()) EventSystem::SetSelected({});
    if (transition == Transition::ColorTint && targetGraphic) {
        // Resets the tint directly, because ShowState does nothing for a disabled control.
        targetGraphic->CrossFadeColor(Color::White(), 0);
    }
}

void Selectable::ShowState() {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    // Repeated events in the same state don't restart the fade.
    if (std::exchange(_shown, state) != state) DoStateTransition(state, false);
}

Color Selectable::ColorOf(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return colors.highlightedColor;
        case SelectionState::Pressed: return colors.pressedColor;
        case SelectionState::Selected: return colors.selectedColor;
        case SelectionState::Disabled: return colors.disabledColor;
        default: return colors.normalColor;
    }
}

}  // namespace Engine
