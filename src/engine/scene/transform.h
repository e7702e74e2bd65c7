#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace Engine {

// What stays as it is when a transform gets another parent.
enum class Keep { World, Local };

// An object's place in the hierarchy and in space. Every object has exactly one.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Vector3 LocalPosition() const { return _position; }
    Quaternion LocalRotation() const { return _rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_rotation); }
    Vector3 LocalScale() const { return _scale; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    // In world space.
    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    // The product of the scales from here up; exact unless a rotation lies below an uneven scale.
    Vector3 LossyScale() const;

    // Points +z at a place in the world.
    void LookAt(Vector3 target, Vector3 up = kUp);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return Inverse(LocalToWorld()); }
    Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return MultiplyPoint(WorldToLocal(), world);
    }

    Ref<Transform> Parent() const { return _parent; }

    // Makes it the last child of `parent`, or moves it to the top of the scene. Throws if `parent`
    // lies below it.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::World);

    // True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    // Any change of the children invalidates the view: to run game code on each, use ChildRefs.
    std::span<Transform* const> Children() const { return _children; }
    std::vector<Ref<Transform>> ChildRefs() const { return {_children.begin(), _children.end()}; }
    int ChildCount() const { return static_cast<int>(_children.size()); }

    // Throws IndexError.
    Transform& GetChild(int index) const;

    // A child by name, or a descendant by a path such as "Panel/Title", active or not; "." and ".."
    // work as in a file system.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Null for a plain transform.
    virtual RectTransform* AsRect() { return nullptr; }

protected:
    // The parent, the parent's rectangle or the stored fields have changed.
    virtual void OnPlacementChanged() { Invalidate(); }

private:
    friend class RectTransform;
    friend class SceneObject;
    friend class Template;

    std::vector<Transform*>* Siblings() const;
    void Link(Transform* parent);
    void Unlink();
    void Invalidate();

    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale{1, 1, 1};

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable Matrix4 _localToWorld;
    mutable bool _stale = true;  // and then so is everything below
};

}  // namespace Engine
