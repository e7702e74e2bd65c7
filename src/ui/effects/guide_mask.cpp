/*
 * Drives the hole in a mask image through two material properties, a rectangle and a shape
 * texture. setTarget stores the request and starts Highlight, which closes the hole, waits, and
 * has CutHole measure the target. OnDestroyed closes the hole and sets the flag that stops a
 * Highlight still waiting.
 */
#include "ui/effects/guide_mask.h"

#include <cmath>

#include "engine/base/scheduler.h"
#include "engine/ui/graphics/image.h"
#include "ui/shading/shaders.h"

using namespace Engine;

namespace {

constexpr int kSettleMilliseconds = 100;

// An empty rectangle with no texture closes the hole.
void SetHole(Material& material, const Rect& hole, std::shared_ptr<Texture> shape) {
    material.SetVector("_MaskRect", {hole.Min(), hole.Size()});
    material.SetTexture("_MaskTex", std::move(shape));
}

Rect WorldRect(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // Corners run from the lower left by way of the upper left, so 3 gives the right edge and 1
    // the top.
    return Rect::FromMinMax(corners[0], {corners[3].x, corners[1].y});
}

Rect Around(Vector2 centre, Vector2 size) {
    return Rect::FromMinMax(centre - size / 2.0f, centre + size / 2.0f);
}

}  // namespace

void GuideMask::setTarget(const Ref<RectTransform>& newTarget, AssetHandle sprite,
                          float sizeScale) {
    target = newTarget;
    maskSp = std::move(sprite);
    TOUCH_SIZE_SCALE = sizeScale;
    Highlight().Forget();
}

void GuideMask::OnDestroyed() {
    if (const auto image = GetComponent<Image>(); image && image->material) {
        SetHole(*image->material, {}, nullptr);
    }
    maskSp.Release();
    isDestroy = true;
}

Task<> GuideMask::Highlight() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image->material) image->material = Quenmar::EffectShaders::NewGuideMaskMaterial();
    const std::shared_ptr<Material> material = image->material;
    SetHole(*material, {}, nullptr);

    // The fields are read after this wait, so if setTarget is called again meanwhile, both runs
    // use the newer target.
    co_await Delay(kSettleMilliseconds);

    // A mask that was never active is destroyed without OnDestroyed.
    if (isDestroy || IsDestroyed() || !target) co_return;
    if (const RectTransform* own = GetTransform().AsRect()) CutHole(*material, *own);
}

void GuideMask::CutHole(Material& material, const RectTransform& own) const {
    const Rect mask = WorldRect(own);
    const Rect aim = WorldRect(*target);
    Vector2 size = aim.Size() * TOUCH_SIZE_SCALE;

    const auto sprite = maskSp.As<Sprite>();
    if (const Rect shape = sprite ? sprite->TextureRect() : Rect(); shape.width > 0) {
        // The width rules and the height follows the sprite: a hole 200 wide with a sprite of 100
        // by 50 becomes 100 high.
        size.y = size.x * shape.height / shape.width;
    }

    // In the mask's unit square, of which an empty mask has none.
    const Rect hole = Around((aim.Center() - mask.Min()) / mask.Size(), size / mask.Size());
    // A mask without width or height makes the divisions above infinite or NaN; the hole then
    // stays closed.
    if (!std::isfinite(hole.width + hole.height)) return;
    SetHole(material, hole, sprite ? sprite->texture : nullptr);
}
