#pragma once

// The UI toolkit.
//
// UI is a tree of rectangles under a canvas. Graphics on them draw in the order of the hierarchy,
// parents first, and the event system hits them in the reverse of that order. Groups and masks
// apply to all that lies below them.
//
// Each frame, after OnLateFrame: root canvases fit themselves to the screen, dirty layouts are
// rebuilt, then dirty meshes, and every graphic is submitted to the draw list. Moving, fading or
// clipping a graphic does not rebuild its mesh, and a still screen allocates nothing.
//
// The components and their stored fields are listed in docs/formats/ui.md.

#include "engine/media/drawing/sorting_layer.h"
#include "engine/scene/camera.h"

namespace Engine {

enum class RenderMode {
    ScreenSpaceOverlay,  // covers the screen, above every camera; world units are pixels
    ScreenSpaceCamera,   // covers the view of its camera; without one it is an overlay
    WorldSpace           // stays where it is put
};

inline const char* EnumNames(RenderMode) {
    return "ScreenSpaceOverlay ScreenSpaceCamera WorldSpace";
}

// The bits of Canvas::additionalShaderChannels.
namespace ShaderChannels {
inline constexpr int kTexCoord1 = 1;
inline constexpr int kTexCoord2 = 2;
inline constexpr int kTexCoord3 = 4;
inline constexpr int kNormal = 8;
inline constexpr int kTangent = 16;
}  // namespace ShaderChannels

// The top of a tree of UI, or, inside one, a branch with a sorting order of its own. Disabling it
// hides everything below it.
class Canvas : public Component {
public:
    // Only a root canvas's count.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;  // in front of that camera

    // A nested canvas's count only with `overrideSorting`, which also frees it from the masks
    // above.
    bool overrideSorting = false;
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    // The parts of a vertex beyond position, colour and uv0 that reach the shaders below it.
    int additionalShaderChannels = 0;

    static void Describe(Fields<Canvas>& fields);

    // The nearest canvas on or above an object, active or not.
    static Ref<Canvas> Of(const SceneObject& object);

    Canvas& RootCanvas();

    // The canvas whose layer and order it draws at: the nearest that overrides sorting, or the
    // root.
    Canvas& SortingCanvas();

    // The root's, as it takes effect.
    bool IsOverlay();

    // The camera through which it is seen and pointed at; none for an overlay.
    Ref<Camera> EventCamera();

    // Pixels to a unit of the root canvas.
    float ScaleFactor();

    // Gives a root canvas on the screen its place, size and scale. It happens every frame; call it
    // to see a change at once.
    void FitToScreen();

private:
    struct Fit {
        Matrix4 wanted;
        Vector2 size;
        Matrix4 reached;

        bool operator==(const Fit&) const = default;
    };

    void OnCreated() override;
    void OnEnabled() override { FitToScreen(); }
    void OnDestroyed() override;

    Canvas* ParentCanvas() const;

    Fit _fitted;
};

}  // namespace Engine
