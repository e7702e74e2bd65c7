#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace Engine {
class Canvas;
class ParticleSystem;
}  // namespace Engine

// A particle effect inside UI: places its particle systems relative to the canvas above, and
// controls them. They are those on its object and its active children when it is created.
class UIEffectComponent : public Engine::Component {
public:
    // Add the canvas's order to each renderer's own, and again at every later call, in place of
    // setting it to the canvas's plus `offset`.
    bool isUseNormal = false;
    int offset = 0;

    bool delayStatus = true;  // start the particles `delay` seconds later
    float delay = 0.2f;

    static void Describe(Engine::Fields<UIEffectComponent>& fields);

    // Applies the order: as it is, one lower, one higher.
    void SetCurrSortOrder();
    void SetLastSortOrder();
    void SetNextSortOrder();

    // Whether any of the systems is.
    bool isPlaying() const;
    bool isPauseing() const;

    void SetPlay();
    void SetPuase();
    void SetStop();

    void SetOffset(Engine::Vector3 localOffset);
    void SetPosition(Engine::Vector3 position) { GetTransform().SetPosition(position); }
    Engine::Vector3 GetPosition() const { return GetTransform().Position(); }

private:
    void OnCreated() override;
    void OnStarted() override;

    // Those of `particleList` that are still there.
    std::vector<Engine::ParticleSystem*> Systems() const;

    Engine::Ref<Engine::Canvas> parentCanvas;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleList;
};
