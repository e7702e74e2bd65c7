#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/media/graphics/texture.h"

namespace Engine {

// The name of a shader property, looked up once so that comparing it is cheap. A text converts to
// it; keep one in a static where it is used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const { return *_name; }

    bool operator==(const PropertyId&) const = default;

private:
    const std::string* _name;
};

// Named values for a shader. As in the shader, a colour is a vector and an integer a float. A value
// that is missing, or of another type, reads as zero, the identity or null.
class PropertyBlock {
public:
    using Value = std::variant<float, Vector4, Matrix4, std::shared_ptr<Texture>>;

    struct Property {
        PropertyId id;
        Value value;

        bool operator==(const Property&) const = default;
    };

    PropertyBlock() = default;
    PropertyBlock(std::initializer_list<Property> properties) : _properties(properties) {}

    float GetFloat(PropertyId id) const { return Get<float>(id); }
    int GetInt(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const { return Get<Vector4>(id); }
    Color GetColor(PropertyId id) const;
    Matrix4 GetMatrix(PropertyId id) const { return Get<Matrix4>(id); }
    std::shared_ptr<Texture> GetTexture(PropertyId id) const {
        return Get<std::shared_ptr<Texture>>(id);
    }

    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetInt(PropertyId id, int value) { Set(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vector4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) {
        Set(id, Vector4(value.r, value.g, value.b, value.a));
    }
    void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
    void Set(PropertyId id, Value value);

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }

    // Null if it is not set.
    const Value* Find(PropertyId id) const;

    std::span<const Property> Properties() const { return _properties; }

    bool operator==(const PropertyBlock&) const = default;

private:
    template <class T>
    T Get(PropertyId id) const {
        const T* value = std::get_if<T>(Find(id));
        return value ? *value : T();
    }

    std::vector<Property> _properties;  // a handful, so searched in order
};

}  // namespace Engine
