#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace Engine {
namespace Detail {

// Whether T can hand out a reference that keeps its memory alive.
template <class T>
concept SharedOwner = requires(T& owner) { owner.weak_from_this().lock(); };

// What a delegate is bound to. Objects and shared classes are watched; others are taken on trust.
class DelegateOwner {
public:
    DelegateOwner() = default;

    template <class T>
    explicit DelegateOwner(T* owner) : _address(owner) {
        if constexpr (std::derived_from<T, Object>) _object = owner;
        if constexpr (SharedOwner<T>) {
            _life = owner->weak_from_this();
            _watched = !_life.expired();
        }
    }

    bool IsWatched() const { return _watched; }

    // The unwatched case inline, since a dispatcher asks this for every frame.
    bool IsAlive() const { return !_watched || IsWatchedAlive(); }

    // False once the owner is gone; otherwise `hold` keeps its memory alive.
    bool Hold(std::shared_ptr<const void>& hold) const {
        if (!_watched) return true;
        hold = _life.lock();
        return hold && !(_object && _object->IsDestroyed());
    }

    bool operator==(const DelegateOwner& other) const {
        return _address == other._address && !_life.owner_before(other._life) &&
               !other._life.owner_before(_life);
    }

private:
    [[gnu::noinline]] bool IsWatchedAlive() const {
        std::shared_ptr<const void> hold;
        return Hold(hold);
    }

    const void* _address = nullptr;
    const Object* _object = nullptr;
    std::weak_ptr<const void> _life;
    bool _watched = false;
};

}  // namespace Detail

// A callback that can be compared, and so removed from an Event. Calling an empty one, or one whose
// owner has been destroyed, does nothing; it may be replaced or destroyed while it runs.
//
//     Delegate<int> a = &Function;                 // equal to any other of that function
//     Delegate<int> b = {this, &Panel::OnCount};   // equal to any other of that object and method
//     Delegate<int> c = {this, [this](int) {}};    // equal only to its copies; ends with `this`
//     Delegate<int> d = [](int) {};                // equal only to its copies
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> && std::is_invocable_v<F&, Args...>)
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F> || std::same_as<F, std::function<void(Args...)>>) {
            if (!function) return;
        }
        Bind({}, std::move(function));
    }

    template <class T, class F>
    Delegate(T* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Bind(Detail::DelegateOwner(owner), Method<T, F>{owner, function});
        } else {
            Bind(Detail::DelegateOwner(owner), std::move(function));
        }
    }

    template <class T, class F>
    Delegate(const Ref<T>& owner, F function) : Delegate(&*owner, std::move(function)) {}

    // Whether a call would reach anything.
    explicit operator bool() const { return _target && _target->owner.IsAlive(); }

    void operator()(Args... args) const {
        const std::shared_ptr<Target> target = _target;
        std::shared_ptr<const void> hold;
        if (target && target->owner.Hold(hold)) target->Call(std::forward<Args>(args)...);
    }

    // A cheaper call, for a copy that the caller keeps unchanged until it returns.
    void CallKept(Args... args) const {
        if (!_target || _target->owner.IsWatched()) return (*this)(std::forward<Args>(args)...);
        _target->Call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._target == b._target || (a._target && b._target && a._target->Equals(*b._target));
    }

private:
    template <class T, class F>
    struct Method {
        T* object;
        F method;

        void operator()(Args... args) const { (object->*method)(std::forward<Args>(args)...); }
        bool operator==(const Method&) const = default;
    };

    struct Target {
        Detail::DelegateOwner owner;

        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Target& other) const = 0;
    };

    template <class F>
    struct TargetOf final : Target {
        F function;

        explicit TargetOf(F&& bound) : function(std::move(bound)) {}

        void Call(Args... args) override { function(std::forward<Args>(args)...); }

        bool Equals(const Target& other) const override {
            // A lambda without captures compares through its function pointer; keep it an identity.
            if constexpr (std::equality_comparable<F> && !std::is_empty_v<F>) {
                const auto* same = dynamic_cast<const TargetOf*>(&other);
                return same && same->owner == this->owner && same->function == function;
            }
            return false;
        }
    };

    template <class F>
    void Bind(Detail::DelegateOwner owner, F function) {
        _target.reset(static_cast<Target*>(new TargetOf<F>(std::move(function))));
        _target->owner = std::move(owner);
    }

    std::shared_ptr<Target> _target;
};

}  // namespace Engine
