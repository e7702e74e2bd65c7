#pragma once

// Lifetime.
//
// Game code may destroy anything from inside any callback, so "destroyed" and "freed" are two
// moments. The scene owns its objects and components; destroying one marks it, and its memory is
// kept to the end of the frame (and for as long as one of its member tasks runs), so `this`
// outlives any call in progress. Everything else holds a Ref, which owns nothing and sees the mark.

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

namespace Engine {

// The base of scene objects and components. Always owned by a shared_ptr.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Unique in the process, and rising in the order of creation.
    std::uint64_t InstanceId() const { return _instanceId; }

    bool IsDestroyed() const { return _destroyed.load(std::memory_order_relaxed); }

    // How the object appears in messages: "Name (Type)".
    virtual std::string ToString() const = 0;

protected:
    Object();

    void MarkDestroyed() { _destroyed.store(true, std::memory_order_relaxed); }

private:
    std::uint64_t _instanceId;
    std::atomic<bool> _destroyed = false;  // listeners are looked at from any thread
};

namespace Detail {
[[noreturn]] void ThrowMissingObject(const std::string& typeName, bool wasDestroyed);
std::string PointeeName(const std::type_info& pointerType);
}  // namespace Detail

// A reference to an object that may be destroyed at any time. It tests false from then on, and
// using it throws MissingObjectError. T may be incomplete where a Ref<T> is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        _target = target;
        _life = target->weak_from_this();
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : _target(other._target), _life(other._life) {}

    explicit operator bool() const { return !_life.expired() && !_target->IsDestroyed(); }

    // The target, or null. Do not keep the pointer beyond this frame.
    T* Get() const { return *this ? static_cast<T*>(_target) : nullptr; }

    T* operator->() const {
        if (!*this) Detail::ThrowMissingObject(Detail::PointeeName(typeid(T*)), _target != nullptr);
        return static_cast<T*>(_target);
    }
    T& operator*() const { return *operator->(); }

    // The same target as a U; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // A reference whose target is gone equals an empty one.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    Object* _target = nullptr;
    std::weak_ptr<Object> _life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine

template <std::derived_from<Engine::Object> T>
struct fmt::formatter<T> : fmt::formatter<fmt::string_view> {
    auto format(const Engine::Object& object, format_context& context) const {
        return formatter<string_view>::format(object.ToString(), context);
    }
};

template <class T>
struct fmt::formatter<Engine::Ref<T>> : fmt::formatter<fmt::string_view> {
    auto format(const Engine::Ref<T>& ref, format_context& context) const {
        return formatter<string_view>::format(ref ? ref->ToString() : "null", context);
    }
};
