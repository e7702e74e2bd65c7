#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/type_registry.h"

namespace Engine {

class Component;
class RectTransform;
class Transform;

using ComponentKind = Kind<Component>;

// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

// A thing in the scene: a place in the hierarchy, and components that give it behaviour.
// Main thread only, like everything in the scene.
class SceneObject final : public Object {
public:
    // A new active object, at the origin of `parent` or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = {});

    // The same with a RectTransform, as UI elements need.
    static Ref<SceneObject> CreateRect(std::string name, const Ref<Transform>& parent = {});

    std::string name;
    std::string tag;
    int layer = 0;  // 0 to 31; see Camera::cullingMask

    bool ActiveSelf() const { return _activeSelf; }

    // Active itself, and all above it too.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    // The components here and below are created, enabled or disabled inside this call.
    void SetActive(bool active);

    // Lets an object at the top of the scene outlive Scene::Load.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return _keptAcrossScenes; }

    Transform& GetTransform() const;

    // Throws if the object was made with a plain transform.
    RectTransform& GetRectTransform() const;

    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    // `setUp` sets the fields that the component should find in OnCreated.
    template <class T, std::invocable<T&> SetUp>
    Ref<T> AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(ComponentKind::Of<T>()));
        setUp(component);
        Activate(component);
        return component;
    }

    Ref<Component> AddComponent(const ComponentKind& kind);

    // In the order added; the transform comes first. Adding or destroying one invalidates the view.
    std::span<const std::shared_ptr<Component>> Components() const { return _components; }

    // The first component of this object that is a T, or none.
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    // The same as a pointer for immediate use. T may also be an interface that components
    // implement.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    // This object, then those below it, depth first. Inactive objects below it are skipped with all
    // that is below them, unless asked for.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object : Subtree(inactive)) {
            if (T* found = object->FindComponent<T>()) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* object : Subtree(inactive)) object->Collect(found);
        return found;
    }

    // This object, then those above it.
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (inactive == Inactive::Skip && !object->_activeInHierarchy) continue;
            if (T* found = object->FindComponent<T>()) return found;
        }
        return {};
    }

    // This object and those below it, in the order of the searches above.
    std::vector<SceneObject*> Subtree(Inactive inactive) const;

    // Null at the top of the scene.
    SceneObject* Parent() const;

    std::string ToString() const override;

private:
    friend class Component;
    friend class RectTransform;
    friend class Template;
    friend class Transform;
    friend class World;

    SceneObject() = default;

    // An object outside the scene, where nothing is active.
    static SceneObject& Make(std::string name, const ComponentKind& transform);
    void Enter(const Ref<Transform>& parent);

    Component& Attach(const ComponentKind& kind);
    static void Activate(Component& component);
    void Detach(Component& component);

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*callback)()) const;
    void NotifyChildrenChanged() const;

    void DestroyNow();
    void Release();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    // Components hold their object in turn; Release breaks that ring after the object's last frame.
    std::vector<std::shared_ptr<Component>> _components;
    Transform* _transform = nullptr;

    bool _isRoot = false;  // at the top of the scene, as opposed to the top of a template
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _keptAcrossScenes = false;
    bool _dying = false;
};

// Destroys an object with all below it, or one component, at the end of the frame: of this one, or
// of the first by which `seconds` of game time have passed. An empty target is ignored.
void Destroy(const Ref<Object>& target, float seconds = 0);

// The same, inside this call.
void DestroyImmediate(const Ref<Object>& target);

}  // namespace Engine
