#pragma once

// Drawing.
//
// The engine draws nothing itself. Each frame, renderers and canvases submit meshes to the draw
// list, from Frame::Stage::Draw on, and once the frame has run the host paints the list's passes:
// one for each camera, then the overlay, then the immediate-mode GUI. There is no depth buffer;
// within a pass, later covers earlier, in the order of
//
//     sorting layer, sorting order, distance from the camera (far first), submission.
//
// The list lasts until the next frame begins, so a test can read it without a GPU. It keeps its
// memory: a frame no busier than an earlier one allocates nothing.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/media/drawing/sorting_layer.h"
#include "engine/media/graphics/material.h"
#include "engine/media/graphics/mesh.h"
#include "engine/scene/camera.h"

namespace Engine {

// Overlay and Gui have the screen for their world: pixels from the bottom left.
enum class DrawTarget { Cameras, Overlay, Gui };

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;         // null for the default
    std::shared_ptr<const Texture> texture;           // null for the material's "_MainTex"
    std::shared_ptr<const PropertyBlock> properties;  // override the material's; may be null
    Color tint = Color::White();                      // multiplies the vertex colours

    // The mesh reaches the world in two steps, and the space between them is the one in which it is
    // batched, clipped and shaded. A canvas puts its root's matrix in `spaceToWorld`; anything else
    // leaves that alone. The first step scales normals and tangents too, but does not turn them.
    Matrix4 meshToSpace;
    Matrix4 spaceToWorld;
    std::optional<Rect> clip;  // in that space

    DrawTarget target = DrawTarget::Cameras;
    Ref<Camera> camera;  // this one alone; if empty, each whose culling mask has `layer`
    int layer = 0;

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    Vector3 sortPoint;  // in the world: the distance is measured to it, so a canvas gives just one
};

// What a mesh's matrix multiplies normals and tangents by. An axis that it flattens counts as 1,
// since flat UI is often given a z scale of 0, and what those channels carry must survive it.
inline Vector3 ChannelScale(const Matrix4& meshToSpace) {
    const auto along = [&](int axis) {
        const float scale = glm::length(meshToSpace[axis]);
        return scale > 0 ? scale : 1;
    };
    return {along(0), along(1), along(2)};
}

struct DrawPass {
    Matrix4 worldToClip;
    std::optional<Color> background;  // what the screen is first cleared to
    std::span<const DrawItem* const> items;
};

class DrawList {
public:
    // This frame's.
    static DrawList& Current();

    // An item without triangles is ignored.
    void Submit(DrawItem item);

    // In the order submitted.
    std::span<const DrawItem> Items() const { return _items; }

    // In the order to paint, with the cameras as they stood at Frame::Stage::Draw. Submitting, or
    // asking again, invalidates the view.
    std::span<const DrawPass> Passes();

private:
    struct View {
        DrawTarget target;
        std::uint64_t cameraId = 0;
        int cullingMask = 0;
        Matrix4 worldToView;
        DrawPass pass;

        bool Shows(const DrawItem& item, std::optional<std::uint64_t> onlyCamera) const;
    };

    DrawList();

    void Clear();
    void CaptureViews();
    DrawPass Collect(const View& view);

    std::vector<DrawItem> _items;
    // Each item's camera, by id: it may be destroyed before the frame is painted.
    std::vector<std::optional<std::uint64_t>> _itemCameras;
    std::vector<View> _views;
    std::vector<const DrawItem*> _sorted;  // the items of every pass, end to end
    std::vector<DrawPass> _passes;
};

}  // namespace Engine
