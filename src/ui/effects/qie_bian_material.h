#pragma once

#include <memory>

#include "engine/media/graphics/material.h"
#include "engine/scene/component.h"

// The editable face of a material of the game's "UI/ChannelNoise" shader. At the start the image on
// its object gets a copy of its material. The first frame reads the properties from that copy, and
// every later frame writes them to it.
class QieBianMaterial : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat;

    Engine::Color _Color = Engine::Color::Clear();
    float _StencilComp = 0;
    float _Stencil = 0;
    float _StencilOp = 0;
    float _StencilWriteMask = 0;
    float _StencilReadMask = 0;
    float _ColorMask = 0;
    bool _UseUIAlphaClip = false;
    float _NoiseStrength = 0;
    float _NoiseSeed = 0;
    int _Segment = 0;

    bool isInit = false;                          // set in a template, its values are kept
    std::shared_ptr<Engine::Material> SampleMat;  // for authoring tools

    static void Describe(Engine::Fields<QieBianMaterial>& fields);

private:
    void OnStarted() override;
    void OnFrame() override;
};
