#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace Engine {

// Rewrites the mesh of the graphic on its object at every rebuild. Effects run in component order,
// disabled ones too: each decides for itself. An override of a component callback calls the one
// here.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

    Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

    // Has the graphic rebuilt, if there is one.
    void SetVerticesDirty() const;

protected:
    void OnCreated() override { SetVerticesDirty(); }
    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }
    void OnDestroyed() override { SetVerticesDirty(); }
};

// A triangle stream has three vertices to a triangle, and so six to a quad: 0, 1, 2, 2, 3, 0. Both
// functions replace what their target holds, in the memory that it has.
void GetTriangleStream(const Mesh& mesh, std::vector<Vertex>& stream);
void SetTriangleStream(Mesh& mesh, std::span<const Vertex> stream);

}  // namespace Engine
