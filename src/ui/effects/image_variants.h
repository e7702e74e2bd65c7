#pragma once

#include <memory>

#include "engine/ui/graphics/image.h"

// An image that never builds a mesh: pointers hit it, and nothing is drawn.
class AlphaImage : public Engine::Image {
private:
    void Rebuild() override {}
};

// Gives the image on its object a material of its own, with a texture in "_MaskTex".
class MaskImage : public Engine::Component {
public:
    std::shared_ptr<Engine::Texture> MaskTexture;

    static void Describe(Engine::Fields<MaskImage>& fields);

    // What the image's material is copied from; at first the one that it came with.
    const std::shared_ptr<Engine::Material>& EffectMat() const { return _effectMat; }
    void SetEffectMat(std::shared_ptr<Engine::Material> source) { _effectMat = std::move(source); }

    // Puts the texture, if there is one, into EffectMat, and gives the image a new copy of that.
    void Refresh();

    // Puts the texture into the image's present copy alone.
    void RefreshMask();

private:
    static const Engine::PropertyId MaskTex;

    void OnCreated() override;

    std::shared_ptr<Engine::Material> _effectMat;
    std::shared_ptr<Engine::Material> _localMat;
};
