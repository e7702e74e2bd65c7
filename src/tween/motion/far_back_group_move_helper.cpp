/*
 * Places a background by the actor's position and the widths of two textures. SetStart measures
 * and must come first, since OnFrame does nothing until it has found the actor's transform.
 */
#include "tween/motion/far_back_group_move_helper.h"

#include <cmath>

#include "engine/media/drawing/sprite_renderer.h"
#include "engine/scene/screen.h"

using namespace Engine;

namespace {

constexpr float kUnitsPerPixel = 0.01f;

// The share of the difference in width that the background travels.
constexpr float kTravel = 0.3f;

// 0 for an object that shows none.
float TextureWidth(const SceneObject& object) {
    const auto renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture) return 0;
    return renderer->sprite->texture->Size().x * kUnitsPerPixel;
}

}  // namespace

void FarBackGroupMoveHelper::Describe(Fields<FarBackGroupMoveHelper>& fields) {
    fields.Add("map", &FarBackGroupMoveHelper::map);
    fields.Add("actor", &FarBackGroupMoveHelper::actor);
    fields.Add("cameraObj", &FarBackGroupMoveHelper::cameraObj);
}

void FarBackGroupMoveHelper::SetStart() {
    actorTransform = actor->GetTransform();
    mapX = TextureWidth(*map);
    farMapX = TextureWidth(Owner()) * GetTransform().LocalScale().x;
    nowVect = actorTransform->LocalPosition();
    // With the actor at 10, a background 20 wide and a map 40 wide, this gives 10 - 10 * 20 / 40 =
    // 5.
    MoveTo(nowVect.x - nowVect.x * farMapX / mapX);
}

void FarBackGroupMoveHelper::OnStarted() {
    nowVect = {};
}

void FarBackGroupMoveHelper::OnFrame() {
    // An actor that has not moved since the last look costs no further work.
    if (!map || !actor || !actorTransform || actorTransform->LocalPosition() == nowVect) return;
    nowVect = actorTransform->LocalPosition();
    // Measured once, so a later change of screen size is not noticed. A width of 1920 pixels gives
    // 9.6.
    if (CameraScreenVect.x == 0) CameraScreenVect.x = Screen::Size().x / 2 * kUnitsPerPixel;

    const float margin = CameraScreenVect.x;
    // With a map of 60, a background of 40, a margin of 10 and the actor at 30, the share is 20 /
    // 40 and x is 20 * 0.3 * 0.5 = 3. The clamp holds the background still while the actor is
    // within a margin of either edge.
    MoveTo((mapX - farMapX) * kTravel * Clamp01((nowVect.x - margin) / (mapX - 2 * margin)));
}

// A map without width gives no place to go.
void FarBackGroupMoveHelper::MoveTo(float x) {
    if (!std::isfinite(x)) return;
    Vector3 moveVector3 = GetTransform().LocalPosition();
    moveVector3.x = x;
    GetTransform().SetLocalPosition(moveVector3);
}
