#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

// The tint of a control in each of its states.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time

    static void Describe(Fields<ColorBlock>& fields);

    // `color` times the multiplier.
    Color Multiplied(Color color) const;
};

// The base of controls: it follows the pointer and the selection, and shows its state on a graphic.
// An override of a component callback or an event handler calls the one here.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public CanvasGroup::Listener {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // if empty when it is enabled, the graphic on its own object

    static void Describe(Fields<Selectable>& fields);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Enabled and interactable, and so are the canvas groups above it.
    bool IsInteractable() const;

    SelectionState CurrentState() const;

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;

protected:
    // Shows a state that it has just entered.
    virtual void DoStateTransition(SelectionState state, bool instant);

    // From `colors`, without the multiplier.
    Color ColorOf(SelectionState state) const;

    // Whether it takes this pointer's input.
    bool Accepts(const PointerEventData& event) const {
        return event.IsPrimary() && IsInteractable();
    }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override { ShowState(); }

private:
    void OnCanvasGroupChanged() override { ShowState(); }

    void ShowState();

    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
    SelectionState _shown = SelectionState::Normal;
};

inline const char* EnumNames(Selectable::Transition) {
    return "None ColorTint";
}

}  // namespace Engine
