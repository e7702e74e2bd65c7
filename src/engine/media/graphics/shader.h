#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/media/graphics/property_block.h"

namespace Engine {

enum class BlendMode { Alpha, Additive };

// How a material's triangles are coloured, in a few lines of GLSL ES 3.0. Any library may add one
// from its RegisterTypes function, and materials then ask for it by name:
//
//     Shader::Define({
//         .name = "UI/Dim",
//         .properties = {{"_Intensity", 1.0f}},
//         .fragment = "return texture(_MainTex, uv0) * color * vec4(vec3(_Intensity), 1.0);",
//     });
struct ShaderSource {
    std::string name;

    // With their defaults. Each is declared as a uniform of its name, as is `_MainTex`, the texture
    // of what is drawn. A null texture samples as white.
    PropertyBlock properties;

    // The body of a function that returns a pixel's colour. It sees the fields of a Vertex by their
    // names, with `position` in the space of its DrawItem, and may call `bool Inside(vec2 point,
    // vec4 minAndMax)`.
    std::string fragment;

    // Optional statements that change `vec4 position` while it is still in the mesh's own
    // coordinates. Meshes drawn this way are not batched.
    std::string vertex;

    BlendMode blend = BlendMode::Alpha;
};

class Shader : public Asset {
public:
    explicit Shader(ShaderSource source);

    // Replaces an earlier one of that name for the materials made from now on.
    static void Define(ShaderSource source);

    // Null for an unknown name. "UI/Default", "Sprites/Default" and "Particles/Additive" are built
    // in: the texture times the vertex colour times "_Color".
    static std::shared_ptr<Shader> Find(std::string_view name);

    const ShaderSource& Source() const { return _source; }

private:
    ShaderSource _source;
};

// Stored as its name.
template <>
struct Codec<std::shared_ptr<Shader>> : CopiedByValue<std::shared_ptr<Shader>> {
    static void Read(std::shared_ptr<Shader>& shader, const JsonReader& json);
    static void Write(const std::shared_ptr<Shader>& shader, JsonWriter json);
};

}  // namespace Engine
