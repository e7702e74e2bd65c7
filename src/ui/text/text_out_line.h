#pragma once

#include "ui/shading/clipped_mesh_effect.h"
#include "ui/shading/render_list.h"

// Outlines a text in one pass: each glyph's quad grows by the outline's width, and the shader fills
// the margin. When enabled it takes the nearest mask above as its clip source. The root canvas must
// have a scaler, or the text is drawn plain. The channels are listed in docs/formats/ui_effects.md.
class TextOutLine : public Quenmar::ClippedMeshEffect {
public:
    static constexpr int AdditionalShaderChannels =
        Engine::ShaderChannels::kTexCoord1 | Engine::ShaderChannels::kTexCoord2 |
        Engine::ShaderChannels::kTexCoord3 | Engine::ShaderChannels::kNormal |
        Engine::ShaderChannels::kTangent;

    float effectDistance = 1;  // the width, in the text's own units; call SetDirty after a change

    TextOutLine() : ClippedMeshEffect(Engine::Color::Black()) {}

    static void Describe(Engine::Fields<TextOutLine>& fields);

private:
    const std::shared_ptr<Engine::Material>& StockMaterial() const override;
    int ChannelsFor(int) const override { return AdditionalShaderChannels; }
    bool Rewrite(std::span<Engine::Vertex> stream) override;

    void OnEnabled() override;
    void OnDisabled() override;
};

namespace Framework::utils {

class TextOutLineList : public Quenmar::RenderList<TextOutLine> {};

}  // namespace Framework::utils
