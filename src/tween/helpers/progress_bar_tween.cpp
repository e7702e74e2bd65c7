/*
 * Starts the slider at 0 and adds a fixed step a frame until the target holds it.
 */
#include "tween/helpers/progress_bar_tween.h"

using namespace Engine;

void ProgressBarTween::Describe(Fields<ProgressBarTween>& fields) {
    fields.Add("TargetFillAmount", &ProgressBarTween::TargetFillAmount);
    fields.Add("Speed", &ProgressBarTween::Speed);
    fields.Add("CurrentPro", &ProgressBarTween::CurrentPro);
}

void ProgressBarTween::OnStarted() {
    target = GetComponent<Slider>();
    CurrentPro = 0;
    target->SetValue(0);  // reports a missing slider, this once
}

void ProgressBarTween::OnFrame() {
    if (!target) return;
    // Clamped before it is shown: a Speed of 0.3 towards 1 shows 0, 0.3, 0.6, 0.9, 1.
    CurrentPro = std::min(CurrentPro, TargetFillAmount);
    target->SetValue(CurrentPro);
    CurrentPro += Speed;
}
