#pragma once

// Shading: what the text outline and the clipping effects share.
//
// What differs from one graphic to the next (a clip rectangle, a tint, an outline's colour) travels
// in spare vertex channels, so that a whole list of them shares one material and one draw call.
// Renderers have no such channels and take their clip from a property block. The shaders that read
// both are in shaders.h.

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/mesh_effect.h"

namespace Quenmar {

// The base of effects that write a colour and a clip rectangle into their graphic's vertices, and
// give it a material that reads them for as long as they are enabled. The mesh is rebuilt when the
// graphic moves or is scaled, or a setter is called.
class ClippedMeshEffect : public Engine::MeshEffect {
public:
    // As (xMin, yMin, xMax, yMax).
    static constexpr Engine::Vector4 kNoClip{-32767, -32767, 32767, 32767};

    // If unset when the effect is created: the graphic's own material, or else the stock one.
    std::shared_ptr<Engine::Material> effectMat;

    static void Describe(Engine::Fields<ClippedMeshEffect>& fields);

    Engine::Color EffectColor() const { return effectColor; }
    void SetEffectColor(Engine::Color color);

    // The clip sources. `Mask` wins; with neither, the last rectangle stays in force.
    const Engine::Ref<Engine::RectMask>& RectMask() const { return _rectMask; }
    const Engine::Ref<Engine::RectTransform>& Mask() const { return _mask; }
    virtual void SetRectMask(const Engine::Ref<Engine::RectMask>& rectMask);
    virtual void SetMask(const Engine::Ref<Engine::RectTransform>& mask);

    void SetDirty() const { SetVerticesDirty(); }

    // Does nothing: the effect keeps itself up to date.
    void Refresh() {}

    // A rectangle in the space of the canvas at whose order it is drawn; empty without one.
    static Engine::Rect GetCanvasRect(const Engine::RectTransform& rect);

    void ModifyMesh(Engine::Mesh& mesh) final;

protected:
    explicit ClippedMeshEffect(Engine::Color color) : effectColor(color) {}

    virtual const std::shared_ptr<Engine::Material>& StockMaterial() const = 0;

    // The shader channels that the graphic's canvas should have in place of these.
    virtual int ChannelsFor(int present) const = 0;

    // Rewrites a triangle stream. False leaves the mesh as it was.
    virtual bool Rewrite(std::span<Engine::Vertex> stream) = 0;

    // The clip as it is now, in the space of the root canvas, which is the one that shaders see.
    Engine::Vector4 RefreshClip();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnCreated() override;
    void OnFrame() override;

    static std::vector<Engine::Vertex> output;  // scratch space of every rebuild

    Engine::Color effectColor;
    Engine::Ref<Engine::RectMask> _rectMask;
    Engine::Ref<Engine::RectTransform> _mask;
    Engine::Vector4 _newRectArea = kNoClip;
    Engine::Vector3 _lastLossyScale{1, 1, 1};
    Engine::Vector3 _lastPos;
};

}  // namespace Quenmar
