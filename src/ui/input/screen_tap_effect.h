#pragma once

#include <queue>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/rect_transform.h"

namespace utils {

// Shows an effect at every press on the screen. Effects are reused, so steady tapping creates no
// objects.
class ScreenTapEffect : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> fxPrefab;  // deactivated at the start, and copied
    float fxLifeTime = 1;                       // seconds of game time
    Engine::Ref<Engine::RectTransform> fxContainer;
    Engine::Ref<Engine::Camera> fxRenderCamera;  // none for an overlay canvas

    static void Describe(Engine::Fields<ScreenTapEffect>& fields);

    void Play(Engine::Vector2 screenPoint);

private:
    void OnStarted() override;
    void OnFrame() override;

    void RetireExpired();
    Engine::Ref<Engine::SceneObject> TakeEffect();

    std::queue<Engine::Ref<Engine::SceneObject>> pool;

    // Oldest first, each named after the time at which it started.
    std::vector<Engine::Ref<Engine::SceneObject>> activatedFXList;
};

}  // namespace utils
