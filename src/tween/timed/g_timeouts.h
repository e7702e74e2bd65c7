#pragma once

#include "tween/timed/g_comp.h"

// Destroys its object once its own clock, which runs from its creation, reaches `lifetime`.
class GDestroy : public GComp {
public:
    float lifetime = 2;  // seconds

    static void Describe(Engine::Fields<GDestroy>& fields);

private:
    void OnCreated() override;
    void OnFrame() override;
};

// Hides its object once its own clock, which runs from each enable, reaches `time`.
class GHide : public GComp {
public:
    float time = 1;  // seconds

    static void Describe(Engine::Fields<GHide>& fields);

private:
    void OnEnabled() override;
    void OnFrame() override;
};
