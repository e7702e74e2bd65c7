/*
 * Places canvases on the screen and answers what nested ones take from those above them. Render
 * mode, camera and scale factor come from the root canvas, found by climbing through ParentCanvas;
 * sorting may stop lower down. FitToScreen sizes and places a root canvas, and does nothing for
 * nested ones or those in world space.
 */
#include "engine/ui/canvas/canvas.h"

#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_tree.h"

namespace Engine {
namespace {

// World units to a pixel, at this distance in front of the camera.
float PixelSize(const Camera& camera, float distance) {
    // An orthographic size is already half the visible height. With a size of 5 and a screen 1280
    // pixels high, a pixel is 2 * 5 / 1280, or about 0.0078 units.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return 2 * halfHeight / Screen::Size().y;
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::renderMode);
    fields.Add("worldCamera", &Canvas::worldCamera);
    fields.Add("planeDistance", &Canvas::planeDistance);
    fields.Add("overrideSorting", &Canvas::overrideSorting);
    fields.Add("sortingLayer", &Canvas::sortingLayer);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("additionalShaderChannels", &Canvas::additionalShaderChannels);
}

Ref<Canvas> Canvas::Of(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>(Inactive::Include);
}

Canvas* Canvas::ParentCanvas() const {
    // Starts one object up, as Of would otherwise find this canvas again.
    const SceneObject* parent = Owner().Parent();
    return parent ? Of(*parent).Get() : nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* parent = ParentCanvas();
    return parent ? parent->RootCanvas() : *this;
}

Canvas& Canvas::SortingCanvas() {
    Canvas* parent = overrideSorting ? nullptr : ParentCanvas();
    return parent ? parent->SortingCanvas() : *this;
}

bool Canvas::IsOverlay() {
    const Canvas& root = RootCanvas();
    // Camera mode without a camera counts as overlay. FitToScreen relies on this when it uses
    // worldCamera unchecked.
    return root.renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

Ref<Camera> Canvas::EventCamera() {
    if (IsOverlay()) return {};
    const Ref<Camera>& own = RootCanvas().worldCamera;
    return own ? own : Camera::Main();
}

float Canvas::ScaleFactor() {
    const Canvas& root = RootCanvas();
    const auto* scaler = root.Owner().FindComponent<CanvasScaler>();
    const bool scaled = scaler && scaler->Enabled() && root.renderMode != RenderMode::WorldSpace;
    return scaled ? scaler->Factor() : 1;
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::WorldSpace || ParentCanvas()) return;

    const float factor = ScaleFactor();
    // In canvas units: 720 by 1280 pixels at a factor of 2 make 360 by 640, which the scale brings
    // back to full size.
    const Vector2 size = Screen::Size() / factor;
    Vector3 centre{Screen::Size() / 2.0f, 0};
    Quaternion rotation;
    float scale = factor;
    if (!IsOverlay()) {
        const Transform& eye = worldCamera->GetTransform();
        rotation = eye.Rotation();
        centre = eye.Position() + rotation * kForward * planeDistance;
        // Turns pixels into world units at the plane, so that the canvas just fills the camera's
        // view there.
        scale *= PixelSize(*worldCamera, planeDistance);
    }

    // Placing it again would have every matrix below it worked out anew.
    Transform& transform = GetTransform();
    const Matrix4 pose = Trs(centre, rotation, Vector3(scale));
    // The resulting matrix is compared too, so a canvas moved by other code, or by its parents, is
    // fitted again.
    if (_fitted == Fit{pose, size, transform.LocalToWorld()}) return;

    const Vector3 outer = transform.Parent() ? transform.Parent()->LossyScale() : Vector3(1);
    // No local scale could make up for a zero above. The last fit is not recorded, so the next
    // call tries again.
    if (outer.x * outer.y * outer.z == 0) return;
    if (RectTransform* rect = transform.AsRect()) {
        // With the pivot in the middle, the position set below is the centre of the rectangle.
        rect->SetPivot({0.5f, 0.5f});
        for (const int axis : {0, 1}) rect->SetSize(axis, size[axis]);
    }
    // Cancels the scale from above: 2 below an outer scale of 4 is stored as 0.5.
    transform.SetLocalScale(scale / outer);
    transform.SetRotation(rotation);
    transform.SetPosition(centre);
    _fitted = {pose, size, transform.LocalToWorld()};
}

void Canvas::OnCreated() {
    CanvasTree::Get().Invalidate();
}

void Canvas::OnDestroyed() {
    CanvasTree::Get().Invalidate();
}

}  // namespace Engine
