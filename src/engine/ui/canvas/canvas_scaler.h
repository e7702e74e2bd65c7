#pragma once

#include "engine/scene/transform.h"

namespace Engine {

// Decides how many pixels a unit of the root canvas on its object takes.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

    // Expand never makes the canvas smaller than the reference resolution; Shrink never larger.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;

    float scaleFactor = 1;  // for a constant pixel size

    Vector2 referenceResolution{720, 1280};  // for scaling with the screen
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // from 0, the width, to 1, the height

    float screenDpi = 96;  // for a constant physical size, at which a unit is a point

    static void Describe(Fields<CanvasScaler>& fields);

    // For the screen as it is now. Settings that give no positive factor give 1.
    float Factor() const;

private:
    void OnEnabled() override;

    float MatchScreen() const;
};

inline const char* EnumNames(CanvasScaler::ScaleMode) {
    return "ConstantPixelSize ScaleWithScreenSize ConstantPhysicalSize";
}

inline const char* EnumNames(CanvasScaler::ScreenMatchMode) {
    return "MatchWidthOrHeight Expand Shrink";
}

}  // namespace Engine
