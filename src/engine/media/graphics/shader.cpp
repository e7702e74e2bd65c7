/*
 * Keeps a table of shaders by name, filled with three tinted ones on first use, and stores a
 * shader in JSON as its name. Define writes to the table, and Find, which the codec reads through,
 * hands out shared pointers from it.
 */
#include "engine/media/graphics/shader.h"

#include <map>

namespace Engine {
namespace {

using Shaders = std::map<std::string, std::shared_ptr<Shader>, std::less<>>;

Shaders::value_type Tinted(const char* name, BlendMode blend) {
    // A _Color of all ones leaves the product unchanged by default.
    return {name, std::make_shared<Shader>(ShaderSource{
                      .name = name,
                      .properties = {{"_Color", Vector4(1)}},
                      .fragment = "return texture(_MainTex, uv0) * color * _Color;",
                      .blend = blend,
                  })};
}

Shaders& Defined() {
    static auto& shaders = *new Shaders{
        Tinted("UI/Default", BlendMode::Alpha),
        Tinted("Sprites/Default", BlendMode::Alpha),
        Tinted("Particles/Additive", BlendMode::Additive),
    };
    return shaders;
}

}  // namespace

Shader::Shader(ShaderSource source) : _source(std::move(source)) {
    name = _source.name;
}

void Shader::Define(ShaderSource source) {
    const auto shader = std::make_shared<Shader>(std::move(source));
    // Swaps the table's pointer alone, so whoever holds the earlier shader keeps it.
    Defined()[shader->name] = shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto found = Defined().find(name);
    return found != Defined().end() ? found->second : nullptr;
}

void Codec<std::shared_ptr<Shader>>::Read(std::shared_ptr<Shader>& shader, const JsonReader& json) {
    // Cleared first, so neither a null nor an unknown name leaves the old shader in place.
    shader.reset();
    if (json.IsNull()) return;
    shader = Shader::Find(json.Text());
    if (!shader) json.Fail(fmt::format("unknown shader \"{}\"", json.Text()));
}

void Codec<std::shared_ptr<Shader>>::Write(const std::shared_ptr<Shader>& shader, JsonWriter json) {
    shader ? json.Set(shader->name) : json.SetNull();
}

}  // namespace Engine
