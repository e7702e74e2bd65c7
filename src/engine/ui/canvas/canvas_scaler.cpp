/*
 * Works out the pixels to a canvas unit from a fixed number, from the screen's size against a
 * reference, or from its dpi. Enabling the component refits the canvas on the same object at once.
 */
#include "engine/ui/canvas/canvas_scaler.h"

#include <cmath>

#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"

namespace Engine {
namespace {
constexpr float kPointsPerInch = 72;
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("uiScaleMode", &CanvasScaler::uiScaleMode);
    fields.Add("scaleFactor", &CanvasScaler::scaleFactor);
    fields.Add("referenceResolution", &CanvasScaler::referenceResolution);
    fields.Add("screenMatchMode", &CanvasScaler::screenMatchMode);
    fields.Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    fields.Add("screenDpi", &CanvasScaler::screenDpi);
}

float CanvasScaler::Factor() const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) factor = MatchScreen();
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize) factor = screenDpi / kPointsPerInch;
    // Zero, negative, infinite and NaN results all become 1, so a dpi of 0 still gives a usable
    // scale.
    return std::isnormal(factor) && factor > 0 ? factor : 1;
}

float CanvasScaler::MatchScreen() const {
    const Vector2 ratio = Screen::Size() / referenceResolution;
    // A 1440 by 1280 screen against 720 by 1280 has ratios 2 and 1: Expand takes 1, Shrink takes
    // 2, and a weight of 0.5 gives about 1.41.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);

    // A geometric mean, so that twice as wide and half as high cancel out.
    const float weight = Clamp01(matchWidthOrHeight);
    return std::pow(ratio.x, 1 - weight) * std::pow(ratio.y, weight);
}

void CanvasScaler::OnEnabled() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine
