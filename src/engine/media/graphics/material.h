#pragma once

#include <memory>

#include "engine/media/graphics/shader.h"

namespace Engine {

// A shader and values for its properties, which start as the shader's defaults. A change shows on
// everything that shares the material; Clone gives one to change alone. "_MainTex" serves whatever
// is drawn without a texture of its own.
class Material : public Asset, public PropertyBlock {
public:
    // Throws an ArgumentError for null.
    explicit Material(std::shared_ptr<Shader> shader);

    // What is drawn with where no material is given.
    static const std::shared_ptr<Material>& Default();

    // From a ".mat" file; see docs/formats/graphics.md.
    static std::shared_ptr<Material> Read(const JsonReader& json);

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

private:
    std::shared_ptr<Shader> _shader;
};

// Null, the path of a ".mat" file, or what such a file holds, in place.
template <>
struct Codec<std::shared_ptr<Material>> : CopiedByValue<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& material, const JsonReader& json);
    static void Write(const std::shared_ptr<Material>& material, JsonWriter json) {
        Codec<std::shared_ptr<Asset>>::Write(material, json);
    }
};

}  // namespace Engine
