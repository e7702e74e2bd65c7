#pragma once

#include "engine/scene/component.h"

// Keeps its object where another object is, each frame, while that one exists.
class GameObjectFollower : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> target;

    static void Describe(Engine::Fields<GameObjectFollower>& fields);

private:
    void OnFrame() override;
};
