/*
 * Packs clip, tint and grey flag into vertex data, so graphics with different settings can use the
 * same stock material. The clip comes from either a RectMask or a plain rectangle.
 */
#include "ui/effects/rect_mask_2d_effect.h"

#include "ui/shading/shaders.h"

namespace Framework::utils {

using namespace Engine;

void RectMask2DEffect::Describe(Fields<RectMask2DEffect>& fields) {
    fields.Inherit<ClippedMeshEffect>();
    fields.Add("IsGray", &RectMask2DEffect::IsGray);
}

void RectMask2DEffect::SetRectMask(const Ref<Engine::RectMask>& rectMask) {
    ClippedMeshEffect::SetRectMask(rectMask);
    // Qualified, because the virtual SetMask would call SetRectMask again and the two would
    // recurse without end.
    ClippedMeshEffect::SetMask(nullptr);
}

void RectMask2DEffect::SetMask(const Ref<RectTransform>& mask) {
    ClippedMeshEffect::SetMask(mask);
    ClippedMeshEffect::SetRectMask(nullptr);
}

const std::shared_ptr<Material>& RectMask2DEffect::StockMaterial() const {
    return Quenmar::EffectShaders::ClipTintGrayMaterial();
}

bool RectMask2DEffect::Rewrite(std::span<Vertex> stream) {
    const Color tint = EffectColor();
    const Vector4 clip = RefreshClip();
    for (Vertex& vertex : stream) {
        // The alphas multiply: a tint at 0.5 over a vertex at 0.5 gives 0.25.
        vertex.color = Color32::From(tint.WithAlpha(tint.a * vertex.color.ToColor().a));
        vertex.uv1 = {clip.x, clip.y};
        vertex.uv2 = {clip.z, clip.w};
        vertex.uv3.x = IsGray ? 1 : 0;
    }
    return true;
}

}  // namespace Framework::utils
