#pragma once

#include <optional>
#include <span>

#include "engine/scene/transform.h"

namespace Engine {

// A view of the world along +z of its transform, filling the screen.
class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the view, in world units
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;       // cameras draw in rising order of it
    int cullingMask = -1;  // a bit for each layer that it draws
    bool clearsScreen = true;
    Color backgroundColor = Color::Black();

    static void Describe(Fields<Camera>& fields);

    // The enabled cameras, in drawing order.
    static std::span<Camera* const> All();

    // The first of them whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();

    // World to camera space, in which the camera looks along -z.
    Matrix4 ViewMatrix() const;

    // Replaces the matrix that follows from the transform, until it is reset.
    void SetViewMatrix(const Matrix4& view) { _view = view; }
    void ResetViewMatrix() { _view.reset(); }

    Matrix4 ProjectionMatrix() const;

    // A screen point's z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::optional<Matrix4> _view;
};

}  // namespace Engine
