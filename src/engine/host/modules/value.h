#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/object.h"

namespace Engine {
namespace Detail {

// The ways to refer to a `Target` that lies elsewhere.
template <class T>
struct Indirect {};
template <class T>
struct Indirect<T*> {
    using Target = T;
};
template <class T>
struct Indirect<Ref<T>> {
    using Target = T;
};
template <class T>
struct Indirect<std::shared_ptr<T>> {
    using Target = T;
};

template <class T>
concept IsIndirect = requires { typename Indirect<T>::Target; };

}  // namespace Detail

// An argument or a result of a call by name: nothing, or one value of any type.
//
// Numbers keep their exact type. Every kind of text becomes a std::string. A scene object or a
// component is held by Ref, and can be had as any class that it derives from. Anything else is
// copied, unless it is given by pointer or shared_ptr. Copies of a Value share what it holds.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, Value>)
    Value(T&& value) {  // NOLINT(bugprone-forwarding-reference-overload): see the constraint
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::convertible_to<T, std::string_view>) {
            Share(std::make_shared<std::string>(std::string_view(value)));
        } else if constexpr (std::derived_from<Plain, Object>) {
            _object = &value;
        } else if constexpr (Detail::IsIndirect<Plain>) {
            if (value) Point(value);
        } else {
            Share(std::make_shared<Plain>(std::forward<T>(value)));
        }
    }

    // False for nothing, and once a scene object or component that it holds is destroyed.
    explicit operator bool() const { return _plain || _object; }

    // That of void for nothing.
    const std::type_info& Type() const;

    // Whether As<T> would succeed. Nothing counts as an empty pointer or Ref.
    template <class T>
    bool Is() const {
        if constexpr (std::same_as<T, Value>) {
            return true;
        } else if constexpr (std::same_as<T, std::string_view>) {
            return Is<std::string>();
        } else if constexpr (Detail::IsIndirect<T>) {
            return !*this || Is<typename Detail::Indirect<T>::Target>();
        } else {
            return Find<T>() != nullptr;
        }
    }

    // A reference to what it holds, or the pointer, Ref or view asked for. Throws an ArgumentError
    // if it holds something else.
    template <class T>
    decltype(auto) As() const {
        if (!Is<T>()) ThrowNotA(typeid(T));
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (std::same_as<T, std::string_view>) {
            return T(*Find<std::string>());
        } else if constexpr (!Detail::IsIndirect<T>) {
            return *Find<T>();
        } else if constexpr (requires { typename T::weak_type; }) {
            return T(_plain, Find<typename T::element_type>());
        } else {
            return T(Find<typename Detail::Indirect<T>::Target>());
        }
    }

private:
    template <class T>
    void Share(std::shared_ptr<T> plain) {
        _plain = std::move(plain);
        _plainType = &typeid(T);
    }

    template <class Pointer>
    void Point(const Pointer& pointer) {
        using Target = typename Detail::Indirect<Pointer>::Target;
        if constexpr (std::derived_from<Target, Object>) {
            _object = &*pointer;
        } else if constexpr (std::is_pointer_v<Pointer>) {
            Share(std::shared_ptr<Target>(std::shared_ptr<void>(), pointer));  // owns nothing
        } else {
            Share(pointer);
        }
    }

    template <class T>
    T* Find() const {
        if constexpr (std::derived_from<T, Object>) {
            return dynamic_cast<T*>(_object.Get());
        } else {
            return *_plainType == typeid(T) ? static_cast<T*>(_plain.get()) : nullptr;
        }
    }

    [[noreturn]] void ThrowNotA(const std::type_info& wanted) const;

    Ref<Object> _object;
    std::shared_ptr<void> _plain;
    const std::type_info* _plainType = &typeid(void);
};

// How a value's type appears in messages.
std::string ValueTypeName(const std::type_info& type);

}  // namespace Engine
