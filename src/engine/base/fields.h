#pragma once

// Fields.
//
// A type lists its stored fields once, and that list drives reading from JSON, writing, copying and
// comparing:
//
//     void GHide::Describe(Fields<GHide>& fields) {
//         fields.Inherit<GComp>();
//         fields.Add("time", &GHide::time);
//     }
//
// A field may have any type with a Codec: see codecs.h for the plain ones, asset.h for assets and
// type_registry.h for members of a polymorphic family.

#include <concepts>
#include <string>
#include <utility>

#include "engine/base/codecs.h"
#include "engine/base/type_info.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

namespace Detail {
template <class V>
inline constexpr ValueOps kOpsOf{
    typeid(V),
    [](void* value, const JsonReader& json) { Codec<V>::Read(*static_cast<V*>(value), json); },
    [](const void* value, JsonWriter json) {
        Codec<V>::Write(*static_cast<const V*>(value), json);
    },
    [](const void* from, void* to, const CopyMap& copies) {
        Codec<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), copies);
    },
    [](const void* a, const void* b) {
        return Codec<V>::Same(*static_cast<const V*>(a), *static_cast<const V*>(b));
    },
};
}  // namespace Detail

template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : _info(info) {}

    template <class V, class Owner>
    void Add(std::string name, V Owner::*member) {
        const auto address = [member](void* object) -> void* {
            return &(static_cast<T*>(object)->*member);
        };
        _info.fields.push_back({std::move(name), &Detail::kOpsOf<V>, address, nullptr});
    }

    // For a field that reads as `whenMissing` from a file that lacks it.
    template <class V, class Owner>
    void Add(std::string name, V Owner::*member, std::type_identity_t<V> whenMissing) {
        Add(std::move(name), member);
        _info.fields.back().whenMissing = [whenMissing](void* value) {
            *static_cast<V*>(value) = whenMissing;
        };
    }

    // A method that Component::Invoke can call by name.
    template <class Owner>
    void AddMethod(std::string name, void (Owner::*method)()) {
        const auto call = [method](void* object) { (static_cast<T*>(object)->*method)(); };
        _info.methods.push_back({std::move(name), call});
    }

    // Everything that Base describes. A type without a Describe of its own inherits by itself.
    template <class Base>
    void Inherit() {
        const auto upcast = [](void* object) -> Base* { return static_cast<T*>(object); };
        for (const Field& field : TypeOf<Base>().fields) {
            _info.fields.push_back(field);
            _info.fields.back().address = [&field, upcast](void* object) {
                return field.address(upcast(object));
            };
        }
        for (const TypeInfo::Method& method : TypeOf<Base>().methods) {
            const auto call = [&method, upcast](void* object) { method.call(upcast(object)); };
            _info.methods.push_back({method.name, call});
        }
    }

private:
    TypeInfo& _info;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace Detail {
template <class Owner>
Owner* DescribedBy(void (*)(Fields<Owner>&));
}

template <class T>
const TypeInfo& TypeOf() {
    // Never destroyed: other types' lists point into it.
    static const TypeInfo& info = *[] {
        auto* built = new TypeInfo;
        if constexpr (Described<T>) {
            using Owner = std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>;
            Fields<T> fields(*built);
            if constexpr (std::same_as<Owner, T>) {
                T::Describe(fields);
            } else {
                fields.template Inherit<Owner>();
            }
        }
        return built;
    }();
    return info;
}

// A record: a JSON object of its fields.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& json) { TypeOf<T>().Read(&value, json); }
    static void Write(const T& value, JsonWriter json) {
        json.BeginObject();
        TypeOf<T>().Write(&value, json);
    }
    static void Copy(const T& from, T& to, const CopyMap& copies) {
        TypeOf<T>().Copy(&from, &to, copies);
    }
    static bool Same(const T& a, const T& b) { return TypeOf<T>().Same(&a, &b); }
};

}  // namespace Engine
