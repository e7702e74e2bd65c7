/*
 * Registers the toolkit's components under the names they are loaded by, adds a decoder that turns
 * font files into Font assets, and hooks the toolkit's static functions to the stages of a frame.
 * The registrations run again on each call, while the hooks are joined once per process. After
 * that, input, layout, drawing and shutdown reach the toolkit through those hooks.
 */
#include "engine/ui/register_types.h"

#include <mutex>

#include "engine/base/asset_decoder.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_update.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/skeleton_graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/rich_text_initializer.h"
#include "engine/ui/text/text.h"

namespace Engine {
namespace {

void JoinFrameLoop() {
    Frame::On(Frame::Stage::Input).Add(&Input::BeginFrame);
    Frame::On(Frame::Stage::Input).Add(&EventSystem::Update);
    Frame::On(Frame::Stage::Layout).Add(&CanvasUpdate::Rebuild);
    Frame::On(Frame::Stage::Draw).Add(&CanvasUpdate::Draw);
    Frame::On(Frame::Stage::Shutdown).Add(&Input::Reset);
    Frame::On(Frame::Stage::Shutdown).Add(&EventSystem::Reset);
    // The registries behind this are never destroyed, so the hook is what lets go of the fonts and
    // sprites in them.
    Frame::On(Frame::Stage::Shutdown).Add(&RichTextInitializer::Reset);
}

}  // namespace

void RegisterUiTypes() {
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<RectMask>("RectMask");
    RegisterComponent<Image>("Image");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<SkeletonGraphic>("SkeletonGraphic");
    RegisterComponent<Text>("Text");
    RegisterComponent<RichTextInitializer>("RichTextInitializer");
    RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterComponent<LayoutElement>("LayoutElement");
    RegisterComponent<Button>("Button");
    RegisterComponent<Dropdown>("Dropdown");
    RegisterComponent<Scrollbar>("Scrollbar");
    RegisterComponent<ScrollRect>("ScrollRect");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<EventTrigger>("EventTrigger");

    // The bytes are moved into the font, because its face goes on reading from them. A damaged
    // file makes the constructor throw a FormatError, which leaves through the decoder.
    RegisterDecoder({".ttf", ".ttc", ".otf"},
                    [](Bytes file) { return std::make_shared<Font>(std::move(file)); });

    // A second call must not add the hooks again, or CanvasUpdate::Draw, for one, would be in its
    // stage twice. The flag is never cleared, so a call after a shutdown does not join them anew.
    static std::once_flag joined;
    std::call_once(joined, &JoinFrameLoop);
}

}  // namespace Engine
