/*
 * Builds scene objects, keeps their active state in step with the hierarchy, and takes them apart.
 * Creation attaches the transform, links it to its parent and only then lets components catch up.
 * Destruction deactivates the subtree, retires components and children, and hands the object to
 * World; Release later cuts the remaining links. Object and components own each other through
 * shared pointers, so an object lives until that cycle is broken.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

void AppendSubtree(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (const Transform* child : object.GetTransform().Children()) {
        // The object's own switch is enough, because the walk never goes below an inactive child.
        if (inactive == Inactive::Include || child->Owner().ActiveSelf()) {
            AppendSubtree(child->Owner(), inactive, objects);
        }
    }
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    SceneObject& object = Make(std::move(name), ComponentKind::Of<Transform>());
    object.Enter(parent);
    return object;
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, const Ref<Transform>& parent) {
    SceneObject& object = Make(std::move(name), ComponentKind::Of<RectTransform>());
    object.Enter(parent);
    return object;
}

SceneObject& SceneObject::Make(std::string name, const ComponentKind& transform) {
    const std::shared_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    // Attach stores a shared pointer to the object in the transform, which keeps the returned
    // reference valid after the local pointer is gone.
    object->_transform = &static_cast<Transform&>(object->Attach(transform));
    return *object;
}

void SceneObject::Enter(const Ref<Transform>& parent) {
    // Linked and placed before activity is refreshed, so that the first callbacks find the object
    // in its final place.
    _transform->Link(parent.Get());
    _transform->OnPlacementChanged();
    RefreshActivity();
    if (parent) parent->Owner().NotifyChildrenChanged();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    _activeSelf = active;
    RefreshActivity();
    if (const SceneObject* parent = Parent()) parent->NotifyChildrenChanged();
}

// Every flag is settled before the first callback runs. A callback may change them again, which is
// why a component is only ever asked to catch up with how things stand.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->CatchUp();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const SceneObject* parent = Parent();
    // An object with neither a parent nor a place among the roots is inactive, even if switched
    // on.
    const bool active = _activeSelf && !_dying && (parent ? parent->_activeInHierarchy : _isRoot);
    // Descendants depend on this object only through this flag, so if it stays the same nothing
    // below can change.
    if (active == _activeInHierarchy) return;

    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const Transform* child : _transform->Children()) child->Owner().SpreadActivity(affected);
}

void SceneObject::Notify(void (Component::*callback)()) const {
    for (auto next = _components.begin(); next != _components.end();) {
        Component& component = **next;
        if (component._created && !component._dying) Log::Guard([&] { (component.*callback)(); });

        // That may have added or destroyed components, but they stay in the order of their ids.
        next = std::partition_point(_components.begin(), _components.end(), [&](const auto& other) {
            return other->InstanceId() <= component.InstanceId();
        });
    }
}

void SceneObject::NotifyChildrenChanged() const {
    Notify(&Component::OnChildrenChanged);
}

Transform& SceneObject::GetTransform() const {
    if (!_transform) throw MissingObjectError("{} was used after its destruction", ToString());
    return *_transform;
}

RectTransform& SceneObject::GetRectTransform() const {
    if (RectTransform* rect = GetTransform().AsRect()) return *rect;
    throw Error("{} needs a RectTransform", ToString());
}

SceneObject* SceneObject::Parent() const {
    return _transform && _transform->_parent ? &_transform->_parent->Owner() : nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) const {
    std::vector<SceneObject*> objects;
    // Going through GetTransform throws for a released object, and gives a mutable reference from
    // this const method.
    AppendSubtree(GetTransform().Owner(), inactive, objects);
    return objects;
}

Ref<Component> SceneObject::AddComponent(const ComponentKind& kind) {
    Component& component = Attach(kind);
    Activate(component);
    return component;
}

Component& SceneObject::Attach(const ComponentKind& kind) {
    if (IsDestroyed()) throw MissingObjectError("{} was used after its destruction", ToString());
    const std::shared_ptr<Component> component = kind.create();
    // The transform itself passes, because Make attaches it while the pointer is still null.
    if (_transform && dynamic_cast<Transform*>(component.get())) {
        throw ArgumentError("{} has its transform already", ToString());
    }
    component->_owner = std::static_pointer_cast<SceneObject>(shared_from_this());
    component->_kind = &kind;
    return *_components.emplace_back(component);
}

void SceneObject::Activate(Component& component) {
    component.CatchUp();
}

void SceneObject::Detach(Component& component) {
    // Buried before the erase drops this object's shared pointer, since Notify reads a component's
    // id after its callback.
    World::Get().Bury(component);
    std::erase_if(_components, [&](const auto& other) { return other.get() == &component; });
}

void SceneObject::DestroyNow() {
    // A callback below may destroy this object again; that inner call returns here and the outer
    // one finishes the work.
    if (_dying) return;
    _dying = true;
    // With the dying flag set, the whole subtree turns inactive before any component is retired.
    RefreshActivity();

    // References stay good until all here and below have had OnDestroyed. Those callbacks may bring
    // in more components and children, so go round until none is left.
    for (bool busy = true; std::exchange(busy, false);) {
        // Both loops run over copies, as callbacks may change the lists. With one child, the first
        // round destroys it and sets busy; a second round that finds nothing new ends the loop.
        for (const auto& component : std::vector(_components)) busy |= component->Retire();
        for (const Transform* child : std::vector(_transform->_children)) {
            // Skips a child that a callback has moved elsewhere, or one whose own destruction is
            // still running further up the stack.
            if (child->_parent != _transform || child->Owner()._dying) continue;
            child->Owner().DestroyNow();
            busy = true;
        }
    }

    // Read before Unlink takes the object out of the hierarchy. The parent is told last, when the
    // child is already gone from its list.
    const SceneObject* parent = Parent();
    _transform->Unlink();
    for (const auto& component : _components) component->MarkDestroyed();
    MarkDestroyed();
    World::Get().Bury(*this);
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::Release() {
    // Components may hold the last shared pointers to this object, so this one keeps it alive to
    // the end of the method.
    const auto self = shared_from_this();
    MarkDestroyed();
    for (const auto& component : _components) component->MarkDestroyed();
    _transform->_parent = nullptr;
    _transform->_children.clear();
    _transform = nullptr;
    // Locals are destroyed in reverse order, so the components go first, while their object still
    // exists and its own list is already empty.
    const auto released = std::move(_components);
}

std::string SceneObject::ToString() const {
    return name + " (SceneObject)";
}

void Destroy(const Ref<Object>& target, float seconds) {
    if (target) World::Get().DestroyLater(*target, seconds);
}

void DestroyImmediate(const Ref<Object>& target) {
    if (target) World::DestroyNow(*target);
}

}  // namespace Engine
