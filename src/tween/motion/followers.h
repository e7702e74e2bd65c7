#pragma once

#include "engine/scene/transform.h"

// Keeps its object turned towards a camera, with the direction of the camera from the world's
// origin for up.
class NodeLookAtCamera : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> cameraTransform;

    static void Describe(Engine::Fields<NodeLookAtCamera>& fields);

private:
    void OnFrame() override;
};

// Keeps its object at an offset from another, in the world's x and y.
class UIFollow : public Engine::Component {
public:
    // It stays at the depth that it has now. Without a target the call does nothing.
    void StartFollow(const Engine::Ref<Engine::SceneObject>& targetGo, Engine::Vector2 offset);

private:
    void OnFrame() override;

    bool _isStart = false;
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector2 _offset;
    Engine::Vector3 _newPos;
};
