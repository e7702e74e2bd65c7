/*
 * Runs the steps of a frame in the order they depend on each other: canvas sizes, the layouts
 * inside them, then meshes. Draw submits the graphics from the same list.
 */
#include "engine/ui/canvas/canvas_update.h"

#include "engine/base/log.h"
#include "engine/ui/canvas/canvas_tree.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine::CanvasUpdate {

void Rebuild() {
    CanvasTree::Get().FitRootCanvases();
    Layout::RebuildDirty();
    CanvasTree::Get().ForEachGraphic([](Graphic& graphic, const CanvasContext& context) {
        Log::Guard([&] { graphic.RebuildIfDirty(context); });
    });
}

void Draw() {
    CanvasTree::Get().ForEachGraphic([](Graphic& graphic, const CanvasContext& context) {
        Log::Guard([&] { graphic.Submit(context); });
    });
}

}  // namespace Engine::CanvasUpdate
