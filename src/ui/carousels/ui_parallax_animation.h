#pragma once

#include <vector>

#include "ui/carousels/ui_drag_animation_base.h"

// One layer of a UIParallaxAnimation.
struct ParallaxData {
    float Speed = 0;  // the main layer's is 1
    Engine::Ref<Engine::RectTransform> Transform;

    explicit ParallaxData(const Engine::Ref<Engine::RectTransform>& layer) : Transform(layer) {}
};

// Scenery in layers, which are its children at the start. Each moves at a speed that takes it from
// its left edge to its right one while the main layer does the same.
class UIParallaxAnimation : public UIDragAnimationBase {
public:
    float ParallaxWidth = 0;  // of the main layer
    float ScreenWidth = 0;    // of what is in sight
    int MainIndex = -1;       // if negative, the main layer is found by its width
    float InitOffset = 0;     // for game code

    static void Describe(Engine::Fields<UIParallaxAnimation>& fields);

    const std::vector<ParallaxData>& GetAllParallaxData() const { return m_Children; }

    // -1 without a main layer.
    int GetMainIndex() const;

    // Brings a point of a layer to the middle of the screen, in `time` seconds or at once. The
    // layer is the main one, or is counted from the last, which is 1. A layer that is missing or
    // cannot move is ignored.
    void Focus(Engine::Vector2 point, float time);
    void Focus(int index, Engine::Vector2 point, float time);
    void Focus(const Engine::Ref<Engine::Transform>& layer, Engine::Vector2 point, float time);

    // Jumps to one point of the main layer, and glides to another.
    void Roam(float beginX, float endX, float time);

    // True if any layer is at an end.
    bool SetOffset(float offset) override;

protected:
    void OnStarted() override;

private:
    int LayerCount() const { return static_cast<int>(m_Children.size()); }
    const ParallaxData* LayerAt(int position) const;
    void FocusLayer(int position, Engine::Vector2 point, float time);
    float DistanceToMiddle(const ParallaxData& layer, float x) const;

    std::vector<ParallaxData> m_Children;
};
