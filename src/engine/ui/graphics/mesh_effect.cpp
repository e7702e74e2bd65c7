/*
 * Has a graphic rebuilt for its effects, and converts meshes between shared, indexed vertices and
 * a flat triangle stream.
 */
#include "engine/ui/graphics/mesh_effect.h"

#include <numeric>

namespace Engine {

void MeshEffect::SetVerticesDirty() const {
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void GetTriangleStream(const Mesh& mesh, std::vector<Vertex>& stream) {
    stream.clear();
    for (const std::uint32_t index : mesh.indices) stream.push_back(mesh.vertices.at(index));
}

void SetTriangleStream(Mesh& mesh, std::span<const Vertex> stream) {
    mesh.vertices.assign(stream.begin(), stream.end());
    // Vertices beyond the last whole triangle get no index: eight vertices give six indices.
    mesh.indices.resize(stream.size() - stream.size() % 3);
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

}  // namespace Engine
