/*
 * Two components that set their object's transform from another's on each frame, and leave it
 * alone while that other is missing.
 */
#include "tween/motion/followers.h"

using namespace Engine;

void NodeLookAtCamera::Describe(Fields<NodeLookAtCamera>& fields) {
    fields.Add("cameraTransform", &NodeLookAtCamera::cameraTransform);
}

void NodeLookAtCamera::OnFrame() {
    if (!cameraTransform) return;
    const Vector3 eye = cameraTransform->Position();
    // A camera at the origin has no direction to normalize, so the plain up vector stands in.
    GetTransform().LookAt(eye, glm::length(eye) > 0 ? glm::normalize(eye) : kUp);
}

void UIFollow::StartFollow(const Ref<SceneObject>& targetGo, Vector2 offset) {
    if (!targetGo) return;
    _isStart = true;
    _target = targetGo->GetTransform();
    _offset = offset;
    // Only z matters from here on, since OnFrame replaces x and y.
    _newPos = GetTransform().Position();
}

void UIFollow::OnFrame() {
    if (!_isStart || !_target) return;
    _newPos = {Vector2(_target->Position()) + _offset, _newPos.z};
    GetTransform().SetPosition(_newPos);
}
