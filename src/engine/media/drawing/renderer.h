#pragma once

#include <memory>

#include "engine/media/drawing/draw_list.h"

namespace Engine {

// A component that the cameras draw while it is enabled. A kind of renderer overrides Draw.
class Renderer : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;  // null for the default

    static void Describe(Fields<Renderer>& fields);

    // A material that can be changed for this renderer alone: the first call replaces
    // `sharedMaterial` by a copy.
    Material& OwnMaterial();

    // Values that override the material's, without copying it. Both copy the block.
    void GetPropertyBlock(PropertyBlock& block) const;
    void SetPropertyBlock(const PropertyBlock& block);

    // For the frame loop: the enabled renderers draw, in the order enabled.
    static void DrawAll();

protected:
    // `item` has all but the mesh, texture and tint filled in: complete it and submit it, any
    // number of times. Must not enable, disable or destroy a renderer.
    virtual void Draw(DrawItem item) = 0;

    // An override calls these too.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DrawItem BeginItem() const;

    std::shared_ptr<Material> _ownMaterial;
    std::shared_ptr<PropertyBlock> _properties;
};

// Draws a mesh with its material's "_MainTex".
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    static void Describe(Fields<MeshRenderer>& fields);

private:
    void Draw(DrawItem item) override;
};

}  // namespace Engine
