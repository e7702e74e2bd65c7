#pragma once

#include "engine/scene/transform.h"

// A far background that slides sideways as an actor crosses a map. The map and this object each
// show a sprite, whose texture gives its width.
class FarBackGroupMoveHelper : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> map;
    Engine::Ref<Engine::SceneObject> actor;
    Engine::Ref<Engine::SceneObject> cameraObj;  // kept for templates; the motion does not use it

    static void Describe(Engine::Fields<FarBackGroupMoveHelper>& fields);

    // Measures the two widths and places the background. It follows the actor from then on.
    void SetStart();

private:
    void OnStarted() override;
    void OnFrame() override;

    void MoveTo(float x);

    Engine::Ref<Engine::Transform> actorTransform;
    float mapX = 0;  // widths in world units
    float farMapX = 0;
    Engine::Vector3 nowVect;           // where the actor was last seen
    Engine::Vector3 CameraScreenVect;  // x is half the screen's width, once the actor has moved
};
