/*
 * Registers the components for scrolling with the engine, one call for each type: list and tree
 * adapters, page views, drag animations and loop scroll views.
 */
#include "ui/register_scrolling_types.h"

#include "ui/carousels/ui_parallax_animation.h"
#include "ui/carousels/ui_round_animation.h"
#include "ui/carousels/ui_scroll_animation.h"
#include "ui/lists/list_view_adapter.h"
#include "ui/lists/tree_view_adapter.h"
#include "ui/loop_scroll/loop_scroll_view.h"
#include "ui/pages/game_selection_item.h"
#include "ui/pages/scroll_rect_page_view.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterScrollingTypes() {
    // Each call names a single type, so a new component of this group needs a line of its own
    // before templates can use it.
    RegisterComponent<Framework::Widgets::ListViewAdapter>();
    RegisterComponent<Framework::Widgets::ListViewComponentAdapter>();
    RegisterComponent<Framework::Widgets::TreeViewAdapter>();
    RegisterComponent<Framework::Widgets::TreeViewComponentAdapter>();

    RegisterComponent<ScrollRectPageView>();
    RegisterComponent<CircleScrollRect>();
    RegisterComponent<GameSelectionItem>();

    RegisterComponent<UIDragAnimationBase>();
    RegisterComponent<UIParallaxAnimation>();
    RegisterComponent<UIRoundAnimation>();
    RegisterComponent<UIScrollAnimation>();

    RegisterComponent<LoopHorizontalScrollView>();
    RegisterComponent<LoopVerticalScrollView>();
    RegisterComponent<LoopScrollDynamicCell>();
    RegisterComponent<LoopScrollStaticCell>();
}

}  // namespace Quenmar
