#pragma once

#include <vector>

#include "engine/media/particles/particle_system.h"

// Three buttons that pause the particle systems on and below `root`, play them, and lift them to
// the battle's mask layer.
class testPrictle : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> root;

    static void Describe(Engine::Fields<testPrictle>& fields);

private:
    void OnStarted() override;
    void OnGui() override;

    std::vector<Engine::Ref<Engine::ParticleSystem>> list;  // those active at the start
};
