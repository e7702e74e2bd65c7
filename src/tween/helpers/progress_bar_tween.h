#pragma once

#include "engine/ui/controls/slider.h"

// Fills the slider on its object from 0 up to a target.
class ProgressBarTween : public Engine::Component {
public:
    float TargetFillAmount = 1;
    float Speed = 0.01f;  // a frame, however long that is
    float CurrentPro = 0;

    static void Describe(Engine::Fields<ProgressBarTween>& fields);

private:
    void OnStarted() override;
    void OnFrame() override;

    Engine::Ref<Engine::Slider> target;
};
