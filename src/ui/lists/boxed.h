#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/object.h"

namespace Framework::Widgets {

// One of game code's data objects, of any type, or null. Copies share the object.
//
// It is read back as the type that was put in: a list of several classes holds pointers to their
// base. A pointer, a shared_ptr or a Ref stands for what it points to, so an empty one is null.
// Text is kept as a std::string.
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}
    Boxed(const char* text) : Boxed(text ? Boxed(std::string(text)) : Boxed()) {}

    template <class T>
        requires(!std::same_as<T, Boxed> && !std::is_convertible_v<T, const char*>)
    Boxed(T value) : _box(std::make_shared<const BoxOf<T>>(std::move(value))) {}

    // The type that a T is kept as, and read back as.
    template <class T>
    using Kept =
        std::conditional_t<std::is_convertible_v<T, const char*> && !std::is_null_pointer_v<T>,
                           std::string, T>;

    bool IsNull() const { return Identity() == nullptr; }

    // That of void for an empty box.
    const std::type_info& Type() const { return _box ? _box->Type() : typeid(void); }

    // Null unless it holds a T. Anything is a Boxed.
    template <class T>
    const T* As() const {
        if constexpr (std::same_as<T, Boxed>) {
            return this;
        } else {
            return Type() == typeid(T) ? &static_cast<const BoxOf<T>&>(*_box).value : nullptr;
        }
    }

    // The very same object. A plain value is the same only in copies of its box.
    bool IsSame(const Boxed& other) const { return Identity() == other.Identity(); }

    // The same object, or one that its type's == calls equal. Null equals only null.
    bool Equals(const Boxed& other) const {
        if (IsNull() || other.IsNull()) return IsSame(other);
        return IsSame(other) || (Type() == other.Type() && _box->Equals(*other._box));
    }

private:
    struct Box {
        virtual ~Box() = default;
        virtual const std::type_info& Type() const = 0;
        virtual const void* Identity() const = 0;
        virtual bool Equals(const Box& sameType) const = 0;
    };

    template <class T>
    static const T* Target(const T& value) {
        return &value;
    }
    template <class T>
    static const T* Target(T* const& pointer) {
        return pointer;
    }
    template <class T>
    static const T* Target(const std::shared_ptr<T>& pointer) {
        return pointer.get();
    }
    template <class T>
    static const T* Target(const Engine::Ref<T>& ref) {
        return ref.Get();
    }

    template <class T>
    struct BoxOf final : Box {
        T value;

        explicit BoxOf(T boxed) : value(std::move(boxed)) {}

        const std::type_info& Type() const override { return typeid(T); }
        const void* Identity() const override { return Target(value); }

        bool Equals(const Box& sameType) const override {
            if constexpr (std::equality_comparable<decltype(*Target(value))>) {
                return *Target(value) == *Target(static_cast<const BoxOf&>(sameType).value);
            }
            return false;
        }
    };

    const void* Identity() const { return _box ? _box->Identity() : nullptr; }

    std::shared_ptr<const Box> _box;
};

}  // namespace Framework::Widgets
