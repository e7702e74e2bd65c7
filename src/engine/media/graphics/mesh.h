#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/media/graphics/texture.h"

namespace Engine {

// The one vertex layout. Nothing is lit, so the normal, the tangent and channels 1 to 3 carry
// whatever a mesh effect and its shader agree on.
struct Vertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color;
    Vector2 uv0, uv1, uv2, uv3;

    static void Describe(Fields<Vertex>& fields);

    bool operator==(const Vertex&) const = default;
};

// Triangles, drawn in order and from both sides.
class Mesh : public Asset {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three a triangle; one with a stray index is not drawn

    static void Describe(Fields<Mesh>& fields);

    // Keeps the memory, so refilling allocates nothing.
    void Clear();

    // As the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const std::array<Vertex, 4>& corners);

    // With its corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, const Rect& uv, Color32 color = {});
};

// Stored as a Color.
template <>
struct Codec<Color32> : CopiedByValue<Color32> {
    static void Read(Color32& value, const JsonReader& json) {
        value = Color32::From(json.As<Color>());
    }
    static void Write(Color32 value, JsonWriter json) {
        Codec<Color>::Write(value.ToColor(), json);
    }
};

}  // namespace Engine
