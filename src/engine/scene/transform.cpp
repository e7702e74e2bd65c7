/*
 * Keeps the hierarchy as parent pointers and child lists, and the world matrix as a cache that is
 * worked out on demand. The setters store local values and mark the cache stale; those in world
 * space first convert through the parent. Changes of parent go through Unlink and Link, which find
 * the list to edit with Siblings.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace Engine {

void Transform::Describe(Fields<Transform>& fields) {
    fields.Add("position", &Transform::_position);
    fields.Add("rotation", &Transform::_rotation);
    fields.Add("scale", &Transform::_scale);
}

void Transform::SetLocalPosition(Vector3 position) {
    _position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // SetRotation uses the conjugate as the inverse, which holds only at unit length.
    _rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _scale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Transform::SetPosition(Vector3 position) {
    if (!_parent) return SetLocalPosition(position);
    SetLocalPosition(_parent->InverseTransformPoint(position));
}

void Transform::SetRotation(Quaternion rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _scale : _scale;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    // At zero distance there is no direction to look in, and the rotation stays.
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

const Matrix4& Transform::LocalToWorld() const {
    if (std::exchange(_stale, false)) {
        _localToWorld = Trs(_position, _rotation, _scale);
        // This refreshes the parents too, so a transform with a fresh matrix has only fresh ones
        // above it.
        if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
    }
    return _localToWorld;
}

void Transform::Invalidate() {
    // If this one is stale, all below it already are, so repeated changes cost nothing until a
    // matrix is read again.
    if (std::exchange(_stale, true)) return;
    for (Transform* child : _children) child->Invalidate();
}

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    if (IsDestroyed() || parent.Get() == _parent) return;
    // IsChildOf counts the transform itself, so making it its own parent throws as well.
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentError("{} cannot be placed below itself", Owner().name);
    }

    // These depend on the old parent and must be read before Unlink.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const Ref<Transform> oldParent = _parent;
    Unlink();
    Link(parent.Get());
    OnPlacementChanged();

    if (keep == Keep::World) {
        const Vector3 outer = _parent ? _parent->LossyScale() : Vector3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 below a parent scaled by 2 becomes 3. Where the parent's scale is
            // 0 the local value stays. The field is written directly, as SetRotation below marks
            // the matrix stale.
            if (outer[axis] != 0) _scale[axis] = scale[axis] / outer[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }

    // The callbacks come once the new place is final, as they may look at it.
    for (const SceneObject* object : Owner().Subtree(Inactive::Include)) {
        object->Notify(&Component::OnParentChanged);
    }
    Owner().RefreshActivity();
    if (oldParent) oldParent->Owner().NotifyChildrenChanged();
    if (parent) parent->Owner().NotifyChildrenChanged();
}

void Transform::Link(Transform* parent) {
    _parent = parent;
    // Must be set before Siblings is called, which picks the world's list by this flag when there
    // is no parent.
    Owner()._isRoot = !parent;
    Siblings()->push_back(this);
    ++World::Get().hierarchyVersion;
    Invalidate();
}

void Transform::Unlink() {
    // The list is found through the parent and the root flag, so both are cleared only afterwards.
    // The root of a template is in no list.
    if (auto* siblings = Siblings()) siblings->erase(siblings->begin() + SiblingIndex());
    _parent = nullptr;
    Owner()._isRoot = false;
}

// Null for the top of a template.
std::vector<Transform*>* Transform::Siblings() const {
    if (_parent) return &_parent->_children;
    return Owner()._isRoot ? &World::Get().roots : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index >= 0 && index < ChildCount()) return *_children[index];
    throw IndexError("{} has no child {}: it has {}", Owner().name, index, ChildCount());
}

Ref<Transform> Transform::Find(std::string_view path) const {
    Transform* at = &GetTransform();
    for (const std::string_view step : Split(path, '/')) {
        // From a transform, "../Panel/Title" goes to its parent, then to the first child named
        // "Panel", then to "Title" below that. A step that leads nowhere, such as ".." at the top,
        // ends the search with an empty result.
        if (step == "..") {
            at = at->_parent;
        } else if (step != "." && !step.empty()) {
            const auto named = [&](const Transform* child) { return child->Owner().name == step; };
            const auto child = std::find_if(at->_children.begin(), at->_children.end(), named);
            at = child == at->_children.end() ? nullptr : *child;
        }
        if (!at) break;
    }
    return at;
}

int Transform::SiblingIndex() const {
    const auto* siblings = Siblings();
    if (!siblings) return 0;
    return static_cast<int>(std::find(siblings->begin(), siblings->end(), this) -
                            siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;

    siblings->erase(siblings->begin() + from);
    // The index is the final one, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings->insert(siblings->begin() + to, this);
    ++World::Get().hierarchyVersion;
    if (_parent) _parent->Owner().NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    // The clamp turns this into the last index.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace Engine
