/*
 * Keeps the list of enabled cameras and converts between world, camera and screen space. Enabling
 * and disabling maintain the list, All sorts it when asked, and Main searches it in that order.
 * The point conversions go through ViewMatrix, so a matrix set by hand affects them as well.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/screen.h"

namespace Engine {
namespace {
std::vector<Camera*>& enabledCameras = *new std::vector<Camera*>;
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
    fields.Add("depth", &Camera::depth);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("clearsScreen", &Camera::clearsScreen);
    fields.Add("backgroundColor", &Camera::backgroundColor);
}

// Sorts on every call because depth can change at any time; equal depths fall back to the instance
// id, which keeps the order steady. The span views the list itself, so enabling or disabling a
// camera while walking it can invalidate it.
std::span<Camera* const> Camera::All() {
    std::sort(enabledCameras.begin(), enabledCameras.end(), [](const Camera* a, const Camera* b) {
        return std::tuple(a->depth, a->InstanceId()) < std::tuple(b->depth, b->InstanceId());
    });
    return enabledCameras;
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->Owner().tag == "MainCamera") return camera;
    }
    return {};
}

Matrix4 Camera::ViewMatrix() const {
    if (_view) return *_view;
    const Transform& transform = GetTransform();
    // The scale of -1 turns the transform's +z into the camera's -z: 10 units ahead becomes z =
    // -10. The object's own scale is left out.
    return Inverse(Trs(transform.Position(), transform.Rotation(), {1, 1, -1}));
}

Matrix4 Camera::ProjectionMatrix() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (!orthographic) {
        return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
    }
    const Vector2 half{orthographicSize * aspect, orthographicSize};
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = MultiplyPoint(ViewMatrix(), world);
    const Vector2 clip = MultiplyPoint(ProjectionMatrix(), view);
    return {(clip + 1.0f) / 2.0f * Screen::Size(), -view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Matrix4 projection = ProjectionMatrix();
    const Vector2 clip = Vector2(screen) / Screen::Size() * 2.0f - 1.0f;
    // Undoes the projection's scale on x and y. In perspective, offsets also grow with distance,
    // so the same screen point lies twice as far from the axis at z = 10 as at z = 5.
    const Vector2 view =
        clip / Vector2(projection[0][0], projection[1][1]) * (orthographic ? 1 : screen.z);
    return MultiplyPoint(Inverse(ViewMatrix()), {view, -screen.z});
}

void Camera::OnEnabled() {
    enabledCameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(enabledCameras, this);
}

}  // namespace Engine
