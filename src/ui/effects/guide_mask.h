#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/base/task.h"
#include "engine/media/graphics/material.h"
#include "engine/scene/rect_transform.h"

// A tutorial's highlight: cuts a hole over a target into the image on its object, which covers the
// screen. The hole is only drawn; pointers still hit the image there. An image without a material
// is given one of "UI/GuideMask".
class GuideMask : public Engine::Component {
public:
    // Closes the hole, and opens it a tenth of a second later, when layouts have settled. It is
    // `sizeScale` times as large as the target. A sprite in the handle gives it its shape, at that
    // width; the handle is held until the next call or until the mask is destroyed.
    void setTarget(const Engine::Ref<Engine::RectTransform>& newTarget,
                   Engine::AssetHandle sprite = {}, float sizeScale = 1);

private:
    void OnDestroyed() override;

    Engine::Task<> Highlight();
    void CutHole(Engine::Material& material, const Engine::RectTransform& own) const;

    Engine::Ref<Engine::RectTransform> target;
    Engine::AssetHandle maskSp;
    float TOUCH_SIZE_SCALE = 1;
    bool isDestroy = false;
};
