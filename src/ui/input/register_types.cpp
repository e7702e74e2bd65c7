/*
 * Registers the component types of the input module with the engine, one `RegisterComponent` call
 * for each. `RegisterInputTypes` holds the list and does nothing else, so a new component needs
 * its header included here and a line in that function. `EventTriggerListener` itself is not
 * listed; the classes derived from it are, and those are what its `Get` adds to objects.
 */
#include "ui/input/register_types.h"

#include "ui/input/draw_straight_line.h"
#include "ui/input/empty_for_raycast.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/input/mouse_move.h"
#include "ui/input/multi_graphic_button.h"
#include "ui/input/pass_event_behaviour.h"
#include "ui/input/press_triggers.h"
#include "ui/input/repeat_dropdown.h"
#include "ui/input/screen_tap_effect.h"
#include "ui/input/scroll_rect_event_sync.h"
#include "ui/input/sub_node_auto_resize_parent.h"
#include "ui/input/switch_toggle.h"
#include "ui/input/toggle_followers.h"
#include "ui/input/ui_button_scale_helper.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterInputTypes() {
    RegisterComponent<PointerEnterEventTriggerListener>();
    RegisterComponent<PointerExitEventTriggerListener>();
    RegisterComponent<PointerDownEventTriggerListener>();
    RegisterComponent<PointerUpEventTriggerListener>();
    RegisterComponent<PointerClickEventTriggerListener>();
    RegisterComponent<DragEventTriggerListener>();
    RegisterComponent<DeselectEventTriggerListener>();
    RegisterComponent<BeginDragEventTriggerListener>();
    RegisterComponent<EndDragEventTriggerListener>();
    RegisterComponent<PassEventBehaviour>();
    RegisterComponent<LongPressTrigger>();
    RegisterComponent<DoubleClickTrigger>();
    RegisterComponent<MouseMove>();
    RegisterComponent<DrawStraightLine>();
    // The lookup of `utils` starts in `Quenmar` and moves outwards, so a namespace
    // `Quenmar::utils` would hide the global one and break this line. `Framework` below is found
    // in the same way.
    RegisterComponent<utils::ScreenTapEffect>();
    RegisterComponent<RepeatDropdown>();
    RegisterComponent<MultiGraphicButton>();
    RegisterComponent<UIButtonScaleHelper>();
    RegisterComponent<SwitchToggle>();
    RegisterComponent<TextStatusColorHelper>();
    RegisterComponent<ImgStatusHelper>();
    RegisterComponent<ToggleSpriteSetter>();
    RegisterComponent<GameObjectActiveHelper>();
    RegisterComponent<EmptyForRaycast>();
    RegisterComponent<SubNodeAutoResizeParent>();
    RegisterComponent<Framework::utils::ScrollRectEventSync>();
}

}  // namespace Quenmar
