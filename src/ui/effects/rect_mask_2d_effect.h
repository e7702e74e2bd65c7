#pragma once

#include "ui/shading/clipped_mesh_effect.h"
#include "ui/shading/render_list.h"

namespace Framework::utils {

// Clips, tints and greys a graphic through its vertices. The tint takes the place of the graphic's
// own colour, of which only the alpha remains.
class RectMask2DEffect : public Quenmar::ClippedMeshEffect {
public:
    static constexpr int AdditionalShaderChannels = Engine::ShaderChannels::kTexCoord1 |
                                                    Engine::ShaderChannels::kTexCoord2 |
                                                    Engine::ShaderChannels::kTexCoord3;

    bool IsGray = false;  // call SetDirty after a change

    RectMask2DEffect() : ClippedMeshEffect(Engine::Color::White()) {}

    static void Describe(Engine::Fields<RectMask2DEffect>& fields);

    // Each clears the other.
    void SetRectMask(const Engine::Ref<Engine::RectMask>& rectMask) override;
    void SetMask(const Engine::Ref<Engine::RectTransform>& mask) override;

private:
    const std::shared_ptr<Engine::Material>& StockMaterial() const override;
    int ChannelsFor(int present) const override { return present | AdditionalShaderChannels; }
    bool Rewrite(std::span<Engine::Vertex> stream) override;
};

class RectMask2DEffectList : public Quenmar::RenderList<RectMask2DEffect> {};

}  // namespace Framework::utils
