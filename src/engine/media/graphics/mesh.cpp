/*
 * Builds triangle meshes from vertices and the indices that join them. Both forms of AddQuad
 * append, so one mesh can hold many quads until Clear empties it.
 */
#include "engine/media/graphics/mesh.h"

namespace Engine {

void Vertex::Describe(Fields<Vertex>& fields) {
    fields.Add("position", &Vertex::position);
    fields.Add("color", &Vertex::color);
    fields.Add("uv0", &Vertex::uv0);
}

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Add("vertices", &Mesh::vertices);
    fields.Add("indices", &Mesh::indices);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // Taken before the insertion, as the offset of the new corners: a second quad gets the indices
    // 4, 5, 6, 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
    // `at` runs from 0 to 1 along each axis: an area from (2, 3) of size (4, 5) has its (1, 1)
    // corner at (6, 8).
    const auto corner = [&](Vector2 at) {
        return Vertex{.position = {area.Min() + area.Size() * at, 0},
                      .color = color,
                      .uv0 = uv.Min() + uv.Size() * at};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace Engine
