/*
 * Fades a group of graphics to the tint of the button's current state. The group and its starting
 * colours are gathered when a transition finds the list empty, and reused from then on.
 */
#include "ui/input/multi_graphic_button.h"

using namespace Engine;

void MultiGraphicButton::DoStateTransition(SelectionState state, bool instant) {
    if (!Owner().ActiveInHierarchy()) return;
    if (transition != Transition::ColorTint) {
        throw Error("{}: a transition other than ColorTint is not supported", ToString());
    }
    if (!targetGraphic) return;
    if (_graphics.empty()) CollectGraphics();

    for (const Ref<Graphic>& graphic : _graphics) {
        if (!graphic) continue;
        // `Selected` bypasses `colors` and takes the stored colour; the other states get their
        // tint from `colors`.
        const Color tint = state == SelectionState::Selected
                               ? graphic_orgin_color_dict[graphic->InstanceId()]
                               : colors.Multiplied(ColorOf(state));
        graphic->CrossFadeColor(tint, instant ? 0 : colors.fadeDuration);
    }
}

void MultiGraphicButton::CollectGraphics() {
    const SceneObject& target = targetGraphic->Owner();
    // A target without a parent is searched from itself downwards.
    _graphics = (target.Parent() ? *target.Parent() : target).GetComponentsInChildren<Graphic>();
    for (const Ref<Graphic>& graphic : _graphics) {
        graphic_orgin_color_dict[graphic->InstanceId()] = graphic->color;
    }
}
