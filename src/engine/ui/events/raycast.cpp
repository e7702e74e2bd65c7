// Which graphics lie under a screen point, in the reverse of the order in which they are painted.

#include <algorithm>
#include <tuple>

#include "engine/ui/canvas/canvas_tree.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine::EventSystem {
namespace {

// Overlay or not, camera's depth, sorting layer, sorting order, nearness, place in the hierarchy.
using Height = std::tuple<bool, float, int, int, float, int>;

struct Hit {
    Height height;
    RaycastResult result;
};

bool IsHit(const Graphic& graphic, const CanvasContext& context, Vector2 point) {
    if (!graphic.raycastTarget || !context.blocksRaycasts) return false;
    // A canvas that is no overlay can be hit only through a camera that is active and enabled.
    if (!context.overlay && !(context.camera && context.camera->IsActiveAndEnabled())) return false;
    if (!RectUtility::ContainsScreenPoint(graphic.GetRectTransform(), point, context.camera)) {
        return false;
    }
    if (!context.clip || !graphic.maskable) return true;
    // The clip is given in the root canvas's space, so the point is taken there first. A point
    // that has no place in that space is no hit.
    const std::optional<Vector2> inRoot =
        RectUtility::ScreenPointToLocalPoint(context.root->GetTransform(), point, context.camera);
    return inRoot && context.clip->Contains(*inRoot);
}

// Tuples compare from left to right, so each part decides only when all before it are equal. An
// overlay beats everything else, and the greater view-space z counts as nearer: -5 beats -10.
Height HeightOf(const CanvasContext& context, int index) {
    const Camera* camera = context.camera;
    const Vector3 position = context.root->GetTransform().Position();
    return {context.overlay,
            camera ? camera->depth : 0,
            context.sorter->sortingLayer.Rank(),
            context.sorter->sortingOrder,
            camera ? MultiplyPoint(camera->ViewMatrix(), position).z : 0,
            index};
}

template <class Take>
void ForEachHit(Vector2 point, Take take) {
    // Counts only the hits, in the order of the walk. Of two that are otherwise equal the later
    // one is higher, and no two heights are the same, so the sort needs not be stable.
    int index = 0;
    CanvasTree::Get().ForEachGraphic([&](const Graphic& graphic, const CanvasContext& context) {
        if (!IsHit(graphic, context, point)) return;
        take(Hit{HeightOf(context, index++), {graphic.Owner(), context.camera}});
    });
}

}  // namespace

std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) {
    std::vector<Hit> hits;
    ForEachHit(screenPoint, [&](const Hit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, std::greater(), &Hit::height);

    std::vector<RaycastResult> results(hits.size());
    std::ranges::transform(hits, results.begin(), &Hit::result);
    return results;
}

RaycastResult Raycast(Vector2 screenPoint) {
    Hit top;
    ForEachHit(screenPoint, [&](const Hit& hit) {
        // The first hit is taken whatever its height; compared with the zeros that `top` starts
        // with, one from a camera of negative depth would lose.
        if (!top.result.object || hit.height > top.height) top = hit;
    });
    return top.result;
}

}  // namespace Engine::EventSystem
