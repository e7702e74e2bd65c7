/*
 * Runs the parts that clipping mesh effects have in common, and leaves the vertex contents to the
 * derived class. ModifyMesh unpacks the mesh into a shared buffer, lets Rewrite change it and
 * packs it again. The material is put on the graphic when the effect is enabled and taken off when
 * it is disabled. OnFrame keeps the canvas channels set and asks for a rebuild after a move.
 */
#include "ui/shading/clipped_mesh_effect.h"

namespace Quenmar {

using namespace Engine;

namespace {

// A nested canvas with an order of its own may lie anywhere in its root.
Vector4 AreaInRootCanvas(const RectTransform& mask) {
    const Ref<Canvas> canvas = Canvas::Of(mask.Owner());
    if (!canvas) return {};
    const Rect rect = ClippedMeshEffect::GetCanvasRect(mask);
    // GetCanvasRect measures in the sorting canvas, so its corners go out to the world and from
    // there into the root.
    const Matrix4 toRoot = canvas->RootCanvas().GetTransform().WorldToLocal() *
                           canvas->SortingCanvas().GetTransform().LocalToWorld();
    const Vector2 first = toRoot * Vector4(rect.Min(), 0, 1);
    const Vector2 second = toRoot * Vector4(rect.Max(), 0, 1);
    // The transform may mirror the rectangle: corners (5, 0) and (-5, 10) give (-5, 0, 5, 10).
    return {glm::min(first, second), glm::max(first, second)};
}

}  // namespace

// Shared by all these effects, so the span given to Rewrite holds only until the next rebuild.
std::vector<Vertex> ClippedMeshEffect::output;

void ClippedMeshEffect::Describe(Fields<ClippedMeshEffect>& fields) {
    fields.Add("effectColor", &ClippedMeshEffect::effectColor);
    fields.Add("effectMat", &ClippedMeshEffect::effectMat);
    fields.Add("_rectMask", &ClippedMeshEffect::_rectMask);
    fields.Add("_mask", &ClippedMeshEffect::_mask);
}

void ClippedMeshEffect::SetEffectColor(Color color) {
    effectColor = color;
    SetDirty();
}

void ClippedMeshEffect::SetRectMask(const Ref<Engine::RectMask>& rectMask) {
    _rectMask = rectMask;
    SetDirty();
}

void ClippedMeshEffect::SetMask(const Ref<RectTransform>& mask) {
    _mask = mask;
    SetDirty();
}

Rect ClippedMeshEffect::GetCanvasRect(const RectTransform& rect) {
    const Ref<Canvas> canvas = Canvas::Of(rect.Owner());
    if (!canvas) return {};
    const Transform& space = canvas->SortingCanvas().GetTransform();
    const auto corners = rect.WorldCorners();
    return Rect::FromMinMax(space.InverseTransformPoint(corners[0]),
                            space.InverseTransformPoint(corners[2]));
}

void ClippedMeshEffect::ModifyMesh(Mesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    GetTriangleStream(mesh, output);
    if (Rewrite(output)) SetTriangleStream(mesh, output);
}

Vector4 ClippedMeshEffect::RefreshClip() {
    if (_mask) {
        _newRectArea = AreaInRootCanvas(*_mask);
    } else if (_rectMask && _rectMask->Enabled() && _rectMask->Owner().ActiveSelf()) {
        const Rect rect = _rectMask->CanvasRect();
        _newRectArea = {rect.Min(), rect.Max()};
    }
    // A rect mask that is switched off sets nothing, so its last area is returned again; before
    // any source was read, this is kNoClip.
    return _newRectArea;
}

void ClippedMeshEffect::OnCreated() {
    MeshEffect::OnCreated();
    if (const Ref<Graphic> graphic = GetGraphic(); graphic && !effectMat) {
        effectMat = graphic->material ? graphic->material : StockMaterial();
    }
}

void ClippedMeshEffect::OnEnabled() {
    MeshEffect::OnEnabled();
    if (const Ref<Graphic> graphic = GetGraphic(); graphic && effectMat) {
        graphic->material = effectMat;
    }
}

void ClippedMeshEffect::OnDisabled() {
    MeshEffect::OnDisabled();
    // The graphic is left without a material; effectMat keeps the one that OnEnabled sets again.
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->material = nullptr;
}

void ClippedMeshEffect::OnFrame() {
    // Repeated each frame, so a graphic that is moved under another canvas gets its channels there
    // too.
    if (const Ref<Canvas> canvas = Canvas::Of(Owner())) {
        canvas->additionalShaderChannels = ChannelsFor(canvas->additionalShaderChannels);
    }
    const Vector3 scale = GetTransform().LossyScale();
    const Vector3 position = GetTransform().Position();
    // What the vertices hold is only as new as the last rebuild, so a changed position or scale
    // asks for another.
    if (scale == _lastLossyScale && position == _lastPos) return;
    _lastLossyScale = scale;
    _lastPos = position;
    SetDirty();
}

}  // namespace Quenmar
