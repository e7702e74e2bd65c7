#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace NetMessage {

// Tells one loaded library from another: each has its own kThisModule. As a default argument,
// &kThisModule names the caller's.
using ModuleId = const char*;
[[gnu::visibility("hidden")]] inline const char kThisModule = 0;

// A class as a value, which makes instances and hands them out as a Product. May be null.
//
// Types are compared by identity and not by name. A class of a reloaded game module may have a new
// layout, so it must never be taken for its namesake in the old code.
template <class Product>
class BasicType {
public:
    BasicType(std::nullptr_t = nullptr) {}

    // The run-time type of an object. Good for looking up; it cannot make instances.
    explicit BasicType(const std::type_info& info) : _info(&info) {}

    template <class T>
    static BasicType Of() {
        BasicType type(typeid(T));
        type._create = []() -> Product { return std::make_shared<T>(); };
        return type;
    }

    Product Create() const {
        if (!_create) throw Engine::ArgumentError("Cannot make an instance of {}", ToString());
        return _create();
    }

    std::string Name() const { return _info ? Engine::TypeName(*_info) : "null"; }
    std::string ToString() const { return _info ? Engine::FullTypeName(*_info) : "null"; }

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const BasicType& other) const { return _info == other._info; }

private:
    friend std::hash<BasicType>;

    const std::type_info* _info = nullptr;
    Product (*_create)() = nullptr;
};

}  // namespace NetMessage

template <class Product>
struct std::hash<NetMessage::BasicType<Product>> {
    std::size_t operator()(const NetMessage::BasicType<Product>& type) const {
        return std::hash<const void*>()(type._info);
    }
};
