#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/error.h"
#include "engine/base/fields.h"
#include "engine/base/type_name.h"

namespace Engine {

// A concrete member of the polymorphic family of Base: how to make one, and its fields.
template <class Base>
struct Kind {
    const TypeInfo& info;
    std::unique_ptr<Base> (*create)();
    bool (*includes)(const Base& object);  // whether it is of this kind, or derives from it

    template <std::derived_from<Base> T>
    static const Kind& Of() {
        static const Kind kind{
            TypeOf<T>(), [] { return std::unique_ptr<Base>(new T); },
            [](const Base& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
        return kind;
    }
};

// The names by which files ask for the members of a family: components, graph nodes and so on. Each
// library adds its own in its RegisterTypes function. Main thread only.
template <class Base>
class TypeRegistry {
public:
    // Replaces an earlier type of that name, so that a reloaded game module brings its new code.
    template <std::derived_from<Base> T>
    static void Add(const std::string& name) {
        Get()._kinds[name] = &Kind<Base>::template Of<T>();
        Get()._names[typeid(T)] = name;
    }

    // Null for an unknown name.
    static const Kind<Base>* Find(std::string_view name) {
        const auto found = Get()._kinds.find(name);
        return found == Get()._kinds.end() ? nullptr : found->second;
    }

    // The kind that a JSON object names in its "type".
    static const Kind<Base>& KindIn(const JsonReader& json) {
        const JsonReader name = json.Member("type");
        if (const Kind<Base>* kind = Find(name.Text())) return *kind;
        name.Fail(fmt::format("unknown type \"{}\"", name.Text()));
    }

    // Throws for a type that was not added.
    static const std::string& NameOf(const Base& object) {
        const auto found = Get()._names.find(typeid(object));
        if (found != Get()._names.end()) return found->second;
        throw Error("The type {} is not registered", FullTypeName(typeid(object)));
    }

private:
    static TypeRegistry& Get() {
        static auto& registry = *new TypeRegistry;
        return registry;
    }

    std::map<std::string, const Kind<Base>*, std::less<>> _kinds;
    std::map<std::type_index, std::string> _names;
};

// An owned member of a family: null, or its "type" and its fields.
template <class Base>
    requires std::has_virtual_destructor_v<Base>
struct Codec<std::unique_ptr<Base>> {
    using Pointer = std::unique_ptr<Base>;
    using Registry = TypeRegistry<Base>;

    static void Read(Pointer& value, const JsonReader& json) {
        value.reset();
        if (json.IsNull()) return;
        const Kind<Base>& kind = Registry::KindIn(json);
        value = kind.create();
        kind.info.Read(Whole(value), json, {"type"});
    }
    static void Write(const Pointer& value, JsonWriter json) {
        if (!value) return json.SetNull();
        json.BeginObject();
        json.Member("type").Set(Registry::NameOf(*value));
        KindOf(value).info.Write(Whole(value), json);
    }
    static void Copy(const Pointer& from, Pointer& to, const CopyMap& copies) {
        to = from ? KindOf(from).create() : nullptr;
        if (from) KindOf(from).info.Copy(Whole(from), Whole(to), copies);
    }
    static bool Same(const Pointer& a, const Pointer& b) {
        if (!a || !b) return a == b;
        return &KindOf(a) == &KindOf(b) && KindOf(a).info.Same(Whole(a), Whole(b));
    }

private:
    static void* Whole(const Pointer& value) { return dynamic_cast<void*>(value.get()); }
    static const Kind<Base>& KindOf(const Pointer& value) {
        return *Registry::Find(Registry::NameOf(*value));
    }
};

}  // namespace Engine
