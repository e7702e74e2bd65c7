/*
 * Gathers a frame's draw items and sorts them into one pass for each view. The Input stage empties
 * the list, the Draw stage records the cameras and the two screen views, and Passes then filters
 * and sorts the items for each recorded view. Items and their camera ids lie in two vectors that
 * must stay the same length, since Collect reads both by one index. Passes hold pointers into
 * these vectors, so they last only until the list changes.
 */
#include "engine/media/drawing/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/frame.h"
#include "engine/scene/screen.h"

namespace Engine {
namespace {

constexpr int kLayerCount = 32;

// How far in front of or behind the screen an overlay may reach, as when it is turned about y.
constexpr float kOverlayDepth = 100'000;

}  // namespace

DrawList& DrawList::Current() {
    // Never destroyed, so the stage callbacks that capture `this` stay valid to the end of the
    // program.
    static auto& list = *new DrawList;
    return list;
}

DrawList::DrawList() {
    Frame::On(Frame::Stage::Input).Add([this] { Clear(); });
    Frame::On(Frame::Stage::Draw).Add([this] { CaptureViews(); });
    Frame::On(Frame::Stage::Shutdown).Add([this] { Clear(); });
}

void DrawList::Submit(DrawItem item) {
    if (!item.mesh || item.mesh->indices.empty()) return;
    if (!item.material) item.material = Material::Default();
    // Must come before the item is moved from, in the next line.
    _itemCameras.push_back(item.camera ? std::optional(item.camera->InstanceId()) : std::nullopt);
    _items.push_back(std::move(item));
}

std::span<const DrawPass> DrawList::Passes() {
    _passes.clear();
    _sorted.clear();
    // An item enters a view at most once, so 3 items and 4 views need at most 12 places. Growing
    // later would leave the spans of earlier passes dangling.
    _sorted.reserve(_items.size() * _views.size());  // the passes point into it
    for (const View& view : _views) _passes.push_back(Collect(view));
    return _passes;
}

void DrawList::Clear() {
    _items.clear();
    _itemCameras.clear();
    _views.clear();
}

void DrawList::CaptureViews() {
    for (Camera* camera : Camera::All()) {
        const Matrix4 view = camera->ViewMatrix();
        DrawPass pass{camera->ProjectionMatrix() * view};
        if (camera->clearsScreen) pass.background = camera->backgroundColor;
        _views.push_back(
            {DrawTarget::Cameras, camera->InstanceId(), camera->cullingMask, view, pass});
    }
    const Vector2 size = Screen::Size();
    const DrawPass screen{glm::ortho(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth)};
    for (const DrawTarget target : {DrawTarget::Overlay, DrawTarget::Gui}) {
        // A zero matrix puts everything at one distance.
        _views.push_back({.target = target, .worldToView = Matrix4(0), .pass = screen});
    }
}

bool DrawList::View::Shows(const DrawItem& item, std::optional<std::uint64_t> onlyCamera) const {
    if (item.target != target) return false;
    if (target != DrawTarget::Cameras) return true;
    // A camera named by the item decides alone: neither layer nor culling mask counts then.
    if (onlyCamera) return onlyCamera == cameraId;
    // Layer 5 shows if bit 5 of the mask is set, as in a mask of 32. The range is tested first,
    // because shifting by a negative or too large count is undefined.
    return item.layer >= 0 && item.layer < kLayerCount && (cullingMask >> item.layer & 1) != 0;
}

DrawPass DrawList::Collect(const View& view) {
    const std::size_t first = _sorted.size();
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (view.Shows(_items[index], _itemCameras[index])) _sorted.push_back(&_items[index]);
    }
    const std::span items = std::span(_sorted).subspan(first);

    // The address stands for the order of submission: a stable sort would allocate.
    std::ranges::sort(items, {}, [&](const DrawItem* item) {
        // Values rise towards the camera, so ascending order paints -10 before -2, the far one
        // first.
        const float nearness = (view.worldToView * Vector4(item->sortPoint, 1)).z;
        // A NaN compares false with everything, which would break the consistent order that the
        // sort relies on, so it counts as 0.
        return std::tuple(item->sortingLayer.Rank(), item->sortingOrder,
                          std::isnan(nearness) ? 0 : nearness, item);
    });
    return {view.pass.worldToClip, view.pass.background, items};
}

}  // namespace Engine
