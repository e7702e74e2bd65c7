/*
 * Slides layers of scenery by one common offset, each scaled by its own speed and held within its
 * ends. OnStarted lists the children and derives the speeds from their widths. Focus and Roam work
 * out how far a point is from the middle of the screen, then jump with SetOffset or glide with
 * ScrollTo. The layers' own transforms hold the scroll position, so each distance is valid only
 * until the next move.
 */
#include "ui/carousels/ui_parallax_animation.h"

#include <cmath>

using namespace Engine;

namespace {

// The main layer is as wide as ParallaxWidth to within this.
constexpr float kWidthTolerance = 1;

}  // namespace

void UIParallaxAnimation::Describe(Fields<UIParallaxAnimation>& fields) {
    fields.Inherit<UIDragAnimationBase>();
    fields.Add("ParallaxWidth", &UIParallaxAnimation::ParallaxWidth);
    fields.Add("ScreenWidth", &UIParallaxAnimation::ScreenWidth);
    fields.Add("MainIndex", &UIParallaxAnimation::MainIndex);
    fields.Add("InitOffset", &UIParallaxAnimation::InitOffset);
}

// The first layer of a fitting width wins. A MainIndex that is set is returned unchecked; LayerAt
// tests its range.
int UIParallaxAnimation::GetMainIndex() const {
    if (MainIndex >= 0) return MainIndex;
    for (int position = 0; position < LayerCount(); ++position) {
        const Ref<RectTransform>& layer = m_Children[position].Transform;
        if (layer && std::abs(layer->GetRect().width - ParallaxWidth) < kWidthTolerance) {
            return position;
        }
    }
    return -1;
}

void UIParallaxAnimation::Focus(Vector2 point, float time) {
    FocusLayer(GetMainIndex(), point, time);
}

void UIParallaxAnimation::Focus(int index, Vector2 point, float time) {
    // Of 4 layers, 1 is position 3 and 4 is position 0; 5 gives -1, which LayerAt turns down.
    if (index > 0) FocusLayer(LayerCount() - index, point, time);
}

void UIParallaxAnimation::Focus(const Ref<Transform>& layer, Vector2 point, float time) {
    for (int position = 0; position < LayerCount(); ++position) {
        if (layer.Get() == m_Children[position].Transform.Get()) {
            return FocusLayer(position, point, time);
        }
    }
}

void UIParallaxAnimation::Roam(float beginX, float endX, float time) {
    const ParallaxData* main = LayerAt(GetMainIndex());
    if (!main) return;
    SetOffset(DistanceToMiddle(*main, beginX));
    // Measured after the jump, because SetOffset has moved the layer and may have stopped it short
    // at an end.
    ScrollTo(DistanceToMiddle(*main, endX), time);
}

bool UIParallaxAnimation::SetOffset(float offset) {
    bool atEnd = false;
    for (const ParallaxData& layer : m_Children) {
        if (!layer.Transform) continue;
        // For a layer narrower than the screen this is 0, as std::clamp needs a lower limit no
        // higher than the upper.
        const float least = std::min(ScreenWidth - layer.Transform->GetRect().width, 0.0f);
        Vector3 position = layer.Transform->LocalPosition();
        position.x = std::clamp(position.x + layer.Speed * offset, least, 0.0f);
        layer.Transform->SetLocalPosition(position);
        // Exact comparison works here, since the clamp yields the limit itself.
        atEnd |= position.x == least || position.x == 0;
    }
    return atEnd;
}

void UIParallaxAnimation::OnStarted() {
    for (Transform* child : GetTransform().Children()) {
        // A child without a rect keeps its entry, so positions in the list match those of the
        // children.
        ParallaxData& layer = m_Children.emplace_back(child->AsRect());
        if (!layer.Transform) continue;
        const float hidden = layer.Transform->GetRect().width - ScreenWidth;
        // With ParallaxWidth 3000 and ScreenWidth 1000, a layer 2000 wide gets 1000 / 2000 = 0.5.
        layer.Speed = std::max(0.0f, Ratio(hidden, ParallaxWidth - ScreenWidth));
    }
    // Moves nothing by itself, but brings layers that start out of range back to their ends.
    SetOffset(0);
}

const ParallaxData* UIParallaxAnimation::LayerAt(int position) const {
    const bool exists = position >= 0 && position < LayerCount() && m_Children[position].Transform;
    return exists ? &m_Children[position] : nullptr;
}

void UIParallaxAnimation::FocusLayer(int position, Vector2 point, float time) {
    const ParallaxData* main = LayerAt(GetMainIndex());
    const ParallaxData* layer = LayerAt(position);
    if (!main || !layer || layer->Speed == 0) return;

    // SetOffset multiplies by the layer's speed, so this divides by it. With a main speed of 1, a
    // layer of speed 0.5 that must move -100 needs an offset of -200.
    const float delta = DistanceToMiddle(*layer, point.x) * (main->Speed / layer->Speed);
    if (time > 0) {
        ScrollTo(delta, time);
    } else {
        SetOffset(delta);
    }
}

float UIParallaxAnimation::DistanceToMiddle(const ParallaxData& layer, float x) const {
    return ScreenWidth / 2 - x - layer.Transform->LocalPosition().x;
}
