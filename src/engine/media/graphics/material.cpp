/*
 * Makes materials, either from a shader alone or from JSON. The constructor copies the shader's
 * defaults into the material, and Read then uses these both as the list of names it accepts and as
 * the types that the values must have. The codec takes an object in place or a reference to an
 * asset.
 */
#include "engine/media/graphics/material.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

// Each reads a value of the type that the shader's default has.
template <class T>
T ReadLike(const T&, const JsonReader& json) {
    return json.As<T>();
}

// Preferred to the template for a Vector4 property. Text is read as a colour, and anything else as
// a vector.
Vector4 ReadLike(const Vector4&, const JsonReader& json) {
    if (!json.IsText()) return json.As<Vector4>();
    const auto color = json.As<Color>();
    return {color.r, color.g, color.b, color.a};
}

Matrix4 ReadLike(const Matrix4&, const JsonReader& json) {
    const auto numbers = json.As<std::vector<float>>();
    // Must come before make_mat4, which reads 16 floats without knowing how many there are. The
    // first four become the first column.
    if (numbers.size() * sizeof(float) != sizeof(Matrix4)) json.Fail("expected 16 numbers");
    return glm::make_mat4(numbers.data());
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {
    // The parameter has been moved from by now, so the member is tested.
    if (!_shader) throw ArgumentError("A material needs a shader");
    // Comes first, so that a default of the shader's under the same name replaces it.
    SetTexture("_MainTex", nullptr);
    for (const auto& [id, value] : _shader->Source().properties.Properties()) Set(id, value);
}

const std::shared_ptr<Material>& Material::Default() {
    // Made on first use and never destroyed. Everything without a material shares it, so
    // Renderer::OwnMaterial clones it before giving out one to change.
    static const auto& material =
        *new std::shared_ptr(std::make_shared<Material>(Shader::Find("UI/Default")));
    return material;
}

std::shared_ptr<Material> Material::Read(const JsonReader& json) {
    json.AllowOnly({"shader", "properties"});
    auto shader = json.Member("shader").As<std::shared_ptr<Shader>>();
    if (!shader) json.Fail("a material needs a shader");

    auto material = std::make_shared<Material>(std::move(shader));
    if (const auto properties = json.Find("properties")) {
        properties->ForEachMember([&](const std::string& name, const JsonReader& member) {
            const Value* standard = material->Find(name);
            if (!standard) member.Fail("the shader has no such property");
            const auto read = [&](const auto& like) -> Value { return ReadLike(like, member); };
            // The type held by the default picks the ReadLike overload, so a file cannot change a
            // property's type. The new value is complete before Set touches what `standard` points
            // to.
            material->Set(name, std::visit(read, *standard));
        });
    }
    return material;
}

void Codec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& material,
                                            const JsonReader& json) {
    if (json.IsObject()) {
        material = Material::Read(json);
        return;
    }
    material = AssetCast<Material>(json.As<std::shared_ptr<Asset>>());
    // A null in the JSON is accepted as no material, while an asset of another kind fails.
    if (!material && !json.IsNull()) json.Fail(fmt::format("{} is not a Material", json.Text()));
}

}  // namespace Engine
