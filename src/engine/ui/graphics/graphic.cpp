/*
 * Builds the mesh when something it depends on has changed, and submits it for drawing.
 * RebuildIfDirty has to come before Submit, which draws whatever mesh is there. The tint is worked
 * out at each Submit and stays out of the mesh, so a fade needs no rebuild.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/ui/canvas/canvas_tree.h"
#include "engine/ui/graphics/mesh_effect.h"

namespace Engine {
namespace {

double Now(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time::RealTime() : Time::GameTime();
}

// `channels` is a set of bits. A channel whose bit is missing goes back to its default in every
// vertex.
void KeepChannels(Mesh& mesh, int channels) {
    const auto dropUnless = [&](int channel, auto member) {
        if ((channels & channel) != 0) return;
        for (Vertex& vertex : mesh.vertices) vertex.*member = Vertex().*member;
    };
    dropUnless(ShaderChannels::kTexCoord1, &Vertex::uv1);
    dropUnless(ShaderChannels::kTexCoord2, &Vertex::uv2);
    dropUnless(ShaderChannels::kTexCoord3, &Vertex::uv3);
    dropUnless(ShaderChannels::kNormal, &Vertex::normal);
    dropUnless(ShaderChannels::kTangent, &Vertex::tangent);
}

}  // namespace

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("material", &Graphic::material);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
    fields.Add("maskable", &Graphic::maskable);
}

Color Graphic::Tint() const {
    const auto elapsed = static_cast<float>(Now(_fade.ignoreTimeScale) - _fade.start);
    // A quarter of the way through its seconds, the tint is a quarter of the way to the target. A
    // fade of 0 seconds gives the target at once and never divides.
    return elapsed < _fade.seconds ? Lerp(_fade.from, _fade.to, elapsed / _fade.seconds) : _fade.to;
}

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale) {
    // Tint() still reads the old fade here, so a fade that interrupts another starts from the
    // colour now showing.
    _fade = {Tint(), target, Now(ignoreTimeScale), seconds, ignoreTimeScale};
}

void Graphic::RebuildIfDirty(const CanvasContext& context) {
    const Inputs inputs{color, context.scaleFactor, context.shaderChannels};
    // A graphic that is not enabled keeps its dirty flag, and is rebuilt once it is enabled.
    if (!IsActiveAndEnabled() || (!_dirty && inputs == _built)) return;
    // Both are set before Rebuild: a SetVerticesDirty during it then counts for the next time, and
    // PixelsPerUnit and KeepChannels read the new inputs.
    _dirty = false;
    _built = inputs;
    Rebuild();
}

void Graphic::Rebuild() {
    _mesh->Clear();
    OnPopulateMesh(*_mesh);
    // By index, since an effect may add or destroy components.
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
        if (auto* effect = dynamic_cast<MeshEffect*>(Owner().Components()[i].get())) {
            // Each effect works on what the one before it left, and one that throws does not stop
            // the others.
            Log::Guard([&] { effect->ModifyMesh(*_mesh); });
        }
    }
    // Comes last, since an effect may fill channels that the canvas does not take.
    KeepChannels(*_mesh, _built.shaderChannels);
}

void Graphic::Submit(const CanvasContext& context) {
    // The alphas multiply: a tint of 0.5 on a canvas of 0.5 gives 0.25. At zero nothing is
    // submitted.
    const Color tint = Tint() * Color::White().WithAlpha(context.alpha);
    if (tint.a <= 0) return;

    const Canvas& root = *context.root;
    const bool boundToCamera = root.renderMode == RenderMode::ScreenSpaceCamera;
    // The mesh goes to the world by way of the root canvas's space, because the clip is given
    // there.
    Draw({.mesh = _mesh,
          .material = material,
          .texture = MainTexture(),
          .properties = properties,
          .tint = tint,
          .meshToSpace = context.worldToRoot * GetTransform().LocalToWorld(),
          .spaceToWorld = root.GetTransform().LocalToWorld(),
          .clip = maskable ? context.clip : std::nullopt,
          .target = context.overlay ? DrawTarget::Overlay : DrawTarget::Cameras,
          .camera = boundToCamera ? context.camera : nullptr,
          .layer = root.Owner().layer,
          .sortingLayer = context.sorter->sortingLayer,
          .sortingOrder = context.sorter->sortingOrder,
          .sortPoint = root.GetTransform().Position()});
}

void Graphic::Draw(DrawItem item) {
    DrawList::Current().Submit(std::move(item));
}

void Graphic::OnEnabled() {
    GetRectTransform();  // reports a missing one
    LayoutComponent::OnEnabled();
    CanvasTree::Get().Invalidate();
}

void Graphic::OnDisabled() {
    LayoutComponent::OnDisabled();
    CanvasTree::Get().Invalidate();
}

void Graphic::OnRectChanged() {
    LayoutComponent::OnRectChanged();
    SetVerticesDirty();
}

}  // namespace Engine
