/*
 * Clips the last quad of a mesh to a rectangle by cutting it along one edge after another, then
 * rebuilds its triangles. Each cut reads the polygon at the end of the vertex list, appends the
 * part to keep and erases the old corners.
 */
#include "engine/media/skeleton/clipped_quad.h"

namespace Engine {
namespace {

constexpr std::size_t kQuadCorners = 4;
constexpr std::size_t kQuadIndices = 6;

// Replaces the polygon that runs from `first` to the end by its part on one side of a line.
void Cut(std::vector<Vertex>& vertices, std::size_t first, int axis, float limit, float side) {
    // Fixed here, since the loop appends behind it. The corners are copied below because push_back
    // may move the storage.
    const std::size_t end = vertices.size();
    for (std::size_t i = first; i < end; ++i) {
        const Vertex from = vertices[i];
        const Vertex to = vertices[i + 1 < end ? i + 1 : first];
        // With `side` 1 the part at or above the limit has depth 0 or more; with -1, the part at
        // or below it.
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) vertices.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // An edge from 2 to 6 cut at 3 has depths -1 and 3, so t is 0.25. The signs differ here,
        // so the divisor is not 0.
        const float t = fromDepth / (fromDepth - toDepth);
        vertices.push_back({.position = Lerp(from.position, to.position, t),
                            .color = from.color,
                            .uv0 = Lerp(from.uv0, to.uv0, t)});
    }
    vertices.erase(vertices.begin() + first, vertices.begin() + end);
}

}  // namespace

void ClipLastQuad(Mesh& mesh, const Rect& bounds) {
    // The mesh must end with the quad's four vertices and six indices.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size() - kQuadCorners);
    for (const int axis : {0, 1}) {
        Cut(mesh.vertices, first, axis, bounds.Min()[axis], 1);
        Cut(mesh.vertices, first, axis, bounds.Max()[axis], -1);
    }
    mesh.indices.resize(mesh.indices.size() - kQuadIndices);
    // A fan around the first corner: five corners give three triangles, and nothing left gives
    // none.
    for (std::uint32_t corner = first + 2; corner < mesh.vertices.size(); ++corner) {
        mesh.indices.insert(mesh.indices.end(), {first, corner - 1, corner});
    }
}

}  // namespace Engine
