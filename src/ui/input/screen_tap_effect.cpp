/*
 * Shows a copy of the effect where each touch begins, and takes it back when its time is up. Each
 * frame first retires expired effects into `pool` and then plays the new ones, so an effect can be
 * retired and reused in the same frame. The start time is kept as the object's name, which `AgeOf`
 * parses back.
 */
#include "ui/input/screen_tap_effect.h"

#include "core/logs/log.h"
#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/rect_utility.h"
#include "engine/ui/input.h"

namespace utils {

using namespace Engine;

namespace {

double AgeOf(const SceneObject& effect) {
    // A name that is no number counts as a start at 0, so that effect is retired once the game
    // time itself exceeds `fxLifeTime`.
    return Time::GameTime() - ParseNumber<double>(effect.name).value_or(0);
}

}  // namespace

void ScreenTapEffect::Describe(Fields<ScreenTapEffect>& fields) {
    fields.Add("fxPrefab", &ScreenTapEffect::fxPrefab);
    fields.Add("fxLifeTime", &ScreenTapEffect::fxLifeTime);
    fields.Add("fxContainer", &ScreenTapEffect::fxContainer);
    fields.Add("fxRenderCamera", &ScreenTapEffect::fxRenderCamera);
}

void ScreenTapEffect::Play(Vector2 screenPoint) {
    // A point that has no place on the container's plane falls back to the local origin.
    const Vector2 point =
        RectUtility::ScreenPointToLocalPoint(*fxContainer, screenPoint, fxRenderCamera)
            .value_or(Vector2());
    const Ref<SceneObject> effect = TakeEffect();
    effect->name = ToText(Time::GameTime());
    activatedFXList.push_back(effect);

    Transform& transform = effect->GetTransform();
    transform.SetParent(fxContainer, Keep::Local);
    transform.SetLocalPosition({point, 0});
    if (RectTransform* rect = transform.AsRect()) rect->SetAnchoredPosition(point);
    // Shown only once it is in place, since a reused effect still has its old position.
    effect->SetActive(true);
}

void ScreenTapEffect::OnStarted() {
    if (fxPrefab) return fxPrefab->SetActive(false);
    Framework::Log::System().E("没有找到屏幕特效");
    SetEnabled(false);
}

void ScreenTapEffect::OnFrame() {
    RetireExpired();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Play(touch.position);
    }
}

void ScreenTapEffect::RetireExpired() {
    // Runs backwards, because an erase shifts only the entries already visited.
    for (auto i = std::ssize(activatedFXList) - 1; i >= 0; --i) {
        const Ref<SceneObject> effect = activatedFXList[i];
        if (effect && AgeOf(*effect) <= fxLifeTime) continue;
        activatedFXList.erase(activatedFXList.begin() + i);
        if (!effect) continue;
        pool.push(effect);
        effect->SetActive(false);
    }
}

Ref<SceneObject> ScreenTapEffect::TakeEffect() {
    while (!pool.empty()) {
        Ref<SceneObject> idle = pool.front();
        pool.pop();
        // Effects destroyed while idle are dropped here.
        if (idle) return idle;
    }
    return Instantiate(*fxPrefab, fxContainer);
}

}  // namespace utils
