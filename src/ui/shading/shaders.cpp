/*
 * Holds the fragment code of the UI and particle shaders and builds materials from it. Each source
 * comes from a small function, which Define uses to make the shader known by name and the material
 * functions use to build a shader of their own. Two materials are shared by all callers, while the
 * guide mask is cloned for each.
 */
#include "ui/shading/shaders.h"

#include "ui/shading/clipped_mesh_effect.h"

namespace Quenmar::EffectShaders {

using namespace Engine;

namespace {

// The outline is the glyph's greatest coverage on two rings around the pixel. Samples outside the
// glyph's own rectangle count as empty, or its neighbours in the atlas would show.
constexpr const char* kTextOutline = R"(
    vec4 own = texture(_MainTex, uv0) * color;
    if (tangent.w < 0.0) return own;  // a mesh that the effect left alone
    if (!Inside(position.xy, vec4(uv2, uv3))) discard;

    vec4 glyph = tangent * _Rescale;
    if (!Inside(uv0, glyph)) own.a = 0.0;

    // The fraction of uv1.x is too coarse to use, and the texture's shape gives the same.
    vec2 texels = vec2(textureSize(_MainTex, 0));
    vec2 reach = round(uv1.x) * 1e-6 * vec2(1.0, texels.x / texels.y);

    const int kSamples = 24;
    float cover = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        float angle = radians(360.0) * float(i) / float(kSamples);
        vec2 at = uv0 + vec2(cos(angle), sin(angle)) * reach * (i % 3 == 1 ? 0.5 : 1.0);
        if (Inside(at, glyph)) cover = max(cover, textureLod(_MainTex, at, 0.0).a);
    }

    // The vertex colour's alpha is where a canvas group's fade arrives.
    float rim = cover * min(uv1.y, color.a) * (1.0 - own.a);
    float alpha = own.a + rim;
    return vec4((own.rgb * own.a + normal * _Rescale.rgb * rim) / max(alpha, 1e-4), alpha);
)";

// The clip rectangle arrives in uv1 and uv2. Above 0.5, uv3.x turns the already tinted pixel gray
// and keeps its alpha: pure red becomes 0.299 in each channel.
constexpr const char* kClipTintGray = R"(
    vec4 pixel = texture(_MainTex, uv0) * color;
    if (!Inside(position.xy, vec4(uv1, uv2))) discard;
    float luma = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    return uv3.x > 0.5 ? vec4(vec3(luma), pixel.a) : pixel;
)";

// _MaskRect holds a corner and a size in texture coordinates. With (0.25, 0.25, 0.5, 0.5), the
// pixel at (0.5, 0.5) reads the middle of _MaskTex; a mask alpha of 0.25 there leaves 0.75 of the
// pixel's own.
constexpr const char* kGuideMask = R"(
    vec4 pixel = texture(_MainTex, uv0) * color;
    if (Inside(uv0, vec4(_MaskRect.xy, _MaskRect.xy + _MaskRect.zw))) {
        pixel.a *= 1.0 - textureLod(_MaskTex, (uv0 - _MaskRect.xy) / _MaskRect.zw, 0.0).a;
    }
    return pixel;
)";

// A pixel must lie in both rectangles, so what shows is their overlap.
constexpr const char* kClipped = R"(
    vec4 pixel = texture(_MainTex, uv0) * color * _Color;
    if (_UseClip > 0.5 && !(Inside(position.xy, _ClipRect) && Inside(position.xy, _ClipRect1))) {
        discard;
    }
    return pixel;
)";

ShaderSource TextOutline() {
    return {"UI/TextOutline", {{"_Rescale", Vector4(1)}}, kTextOutline};
}

ShaderSource ClipTintGray() {
    return {"UI/ClipTintGray", {}, kClipTintGray};
}

ShaderSource GuideHole() {
    return {"UI/GuideMask",
            {{"_MaskRect", Vector4(0)}, {"_MaskTex", std::shared_ptr<Texture>()}},
            kGuideMask};
}

// Nothing is clipped until _UseClip is set. Both rectangles start as kNoClip, so a caller that
// needs one can leave the other alone.
ShaderSource Clipped(const char* name, BlendMode blend) {
    return {.name = name,
            .properties = {{"_Color", Vector4(1)},
                           {"_UseClip", 0.0f},
                           {"_ClipRect", ClippedMeshEffect::kNoClip},
                           {"_ClipRect1", ClippedMeshEffect::kNoClip}},
            .fragment = kClipped,
            .blend = blend};
}

std::shared_ptr<Material> MaterialOf(ShaderSource source) {
    return std::make_shared<Material>(std::make_shared<Shader>(std::move(source)));
}

}  // namespace

void Define() {
    Shader::Define(TextOutline());
    Shader::Define(ClipTintGray());
    Shader::Define(GuideHole());
    Shader::Define(Clipped("Particles/Clipped", BlendMode::Alpha));
    Shader::Define(Clipped("Particles/ClippedAdditive", BlendMode::Additive));
}

const std::shared_ptr<Material>& TextOutlineMaterial() {
    // Made at the first call and never freed, so it is still there for whatever runs during
    // shutdown.
    static const auto& material = *new std::shared_ptr(MaterialOf(TextOutline()));
    return material;
}

const std::shared_ptr<Material>& ClipTintGrayMaterial() {
    static const auto& material = *new std::shared_ptr(MaterialOf(ClipTintGray()));
    return material;
}

std::shared_ptr<Material> NewGuideMaskMaterial() {
    // The rectangle and texture of the hole are properties of the material, so each caller gets a
    // clone and `blank` keeps the defaults.
    static const Material& blank = *new Material(std::make_shared<Shader>(GuideHole()));
    return blank.Clone();
}

}  // namespace Quenmar::EffectShaders
