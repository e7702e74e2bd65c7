#pragma once

#include <memory>

#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"

// The look of a sliding switch. A change during a slide keeps the time already spent, so the thumb
// jumps to that point of the way back.
class SwitchToggle : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Thumb;
    Engine::Vector3 ThumbClosePos, ThumbOpenPos;  // anchored positions
    float AnimDuring = 0;                         // seconds of game time

    Engine::Ref<Engine::Image> FillImg;          // optional: filled as the thumb slides
    Engine::Ref<Engine::Image> SwitchSpriteImg;  // optional: changes its sprite at the end
    std::shared_ptr<Engine::Sprite> NormalSprite, SelectedSprite;

    // How a template wires a toggle to OnChangeToggle. Code may add the listener itself.
    Engine::Ref<Engine::Toggle> toggle;

    static void Describe(Engine::Fields<SwitchToggle>& fields);

    void OnChangeToggle(bool isOn);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    float t = 0;  // seconds into the slide
    bool CurrentState = false;
    bool IsDirty = false;
};
