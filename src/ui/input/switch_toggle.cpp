/*
 * Slides a thumb between two positions after a toggle changes. `OnChangeToggle` only records the
 * new state and sets `IsDirty`; `OnLateFrame` then advances `t` until it reaches `AnimDuring`, and
 * swaps the sprite at the end.
 */
#include "ui/input/switch_toggle.h"

#include "engine/base/clock.h"

using namespace Engine;

void SwitchToggle::Describe(Fields<SwitchToggle>& fields) {
    fields.Add("Thumb", &SwitchToggle::Thumb);
    fields.Add("ThumbClosePos", &SwitchToggle::ThumbClosePos);
    fields.Add("ThumbOpenPos", &SwitchToggle::ThumbOpenPos);
    fields.Add("FillImg", &SwitchToggle::FillImg);
    fields.Add("SwitchSpriteImg", &SwitchToggle::SwitchSpriteImg);
    fields.Add("NormalSprite", &SwitchToggle::NormalSprite);
    fields.Add("SelectedSprite", &SwitchToggle::SelectedSprite);
    fields.Add("AnimDuring", &SwitchToggle::AnimDuring);
    fields.Add("toggle", &SwitchToggle::toggle);
}

void SwitchToggle::OnChangeToggle(bool isOn) {
    CurrentState = isOn;
    IsDirty = true;
}

void SwitchToggle::OnCreated() {
    if (toggle) toggle->onValueChanged.Add(this, &SwitchToggle::OnChangeToggle);
}

void SwitchToggle::OnLateFrame() {
    if (!IsDirty) return;
    t += Time::DeltaTime();
    IsDirty = t < AnimDuring;

    // The last step is exactly 1, so the thumb lands on its end position, and a duration of 0 is
    // never divided by. Closing runs backwards: 0.1 of 0.4 seconds gives a progress of 0.25 and an
    // openness of 0.75.
    const float progress = IsDirty ? t / AnimDuring : 1;
    const float openness = CurrentState ? progress : 1 - progress;
    Thumb->SetAnchoredPosition(glm::mix(ThumbClosePos, ThumbOpenPos, openness));
    if (FillImg) FillImg->SetFillAmount(openness);
    if (IsDirty) return;

    if (SwitchSpriteImg) SwitchSpriteImg->SetSprite(CurrentState ? SelectedSprite : NormalSprite);
    t = 0;
}
