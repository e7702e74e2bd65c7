#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// Behaviour or data on a scene object. A component is made by SceneObject::AddComponent or from a
// template, so it needs a default constructor; its object is not yet known there.
//
// Any callback may destroy or deactivate anything, itself included. What a callback throws is
// logged, and the frame goes on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _owner->GetTransform(); }
    RectTransform& GetRectTransform() const { return _owner->GetRectTransform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // True from just before OnEnabled until just before OnDisabled.
    bool IsActiveAndEnabled() const { return _live; }

    // Runs the routine's first step. It ends when this component is destroyed or its object is
    // deactivated, but not when the component alone is disabled. On an inactive object nothing
    // starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls a method that Describe names, after `seconds` of game time, even on an inactive object.
    // An unknown name throws.
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float seconds, float interval);

    // The calls of that method, or all of this component's.
    void CancelInvoke(std::string_view method = {});

    const ComponentKind& GetKind() const { return *_kind; }

    std::string ToString() const override;

protected:
    Component() = default;

    // When its object is first active, with the fields set.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    // Once, before the first OnFrame.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}

    // Only after OnCreated. References to it, and to its object, are still good.
    virtual void OnDestroyed() {}

    // From OnCreated on, enabled or not: the object or one above it got another parent; a child
    // came, went, moved among its siblings or was switched on or off; the rectangle changed size or
    // pivot.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnRectChanged() {}

private:
    friend class ComponentRunner;
    friend class SceneObject;
    friend class Transform;
    friend class RectTransform;
    friend class World;

    enum Pass { kFramePass, kAnimatePass, kLateFramePass, kGuiPass, kPassCount };

    // Each frame while enabled, in this order; OnAnimate is for the engine's own players. The
    // versions here take the component off that pass for good, so what is not overridden costs
    // nothing. They are private so that no override calls them.
    virtual void OnFrame();
    virtual void OnAnimate();
    virtual void OnLateFrame();
    virtual void OnGui();

    void CatchUp();
    bool Retire();
    void DestroyNow();

    static constexpr std::int32_t kUnlisted = -1;
    static constexpr std::int32_t kDeclined = -2;

    std::shared_ptr<SceneObject> _owner;
    const ComponentKind* _kind = nullptr;
    std::vector<RoutineHandle> _routines;
    std::array<std::int32_t, kPassCount> _slots{kUnlisted, kUnlisted, kUnlisted, kUnlisted};

    bool _enabled = true;
    bool _created = false;
    bool _creating = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
};

// Lets templates and scenes ask for T by name.
template <class T>
void RegisterComponent(const std::string& name = FullTypeName(typeid(T))) {
    TypeRegistry<Component>::Add<T>(name);
}

}  // namespace Engine
