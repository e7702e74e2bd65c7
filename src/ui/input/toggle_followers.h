#pragma once

// Components that show the state of a toggle on something else.

#include <memory>
#include <vector>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

// The colour and size of a text, from the start on.
class TextStatusColorHelper : public Engine::Component {
public:
    Engine::Color NormalColor;
    int NormalSize = 0;
    Engine::Color SelectColor;
    int SelectSize = 0;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Text> target;  // its own if unset

    static void Describe(Engine::Fields<TextStatusColorHelper>& fields);

    void OnToggleColor(bool selected);

private:
    void OnStarted() override;
};

// The sprite of an image, from the start on.
class ImgStatusHelper : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> NormalImg, SelectImg;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Image> target;  // its own if unset

    static void Describe(Engine::Fields<ImgStatusHelper>& fields);

    void OnToggleChange(bool selected);

private:
    void OnStarted() override;
};

// The sprite of an image, after the toggle on its own object.
class ToggleSpriteSetter : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    bool IsAwakeSetting = false;  // show the state when created, and not only at a change
    std::shared_ptr<Engine::Sprite> SelectedSprite, UnselectedSprite;

    static void Describe(Engine::Fields<ToggleSpriteSetter>& fields);

    void OnToggleChange(bool isOn);

private:
    void OnCreated() override;
};

// Shows and hides objects by a value, such as a toggle's.
class GameObjectActiveHelper : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> JointList, MutexList;

    static void Describe(Engine::Fields<GameObjectActiveHelper>& fields);

    // Shows `JointList` for true.
    void SetSyncShowOrHide(bool value);

    // Shows `MutexList` for false.
    void SetAsyncShowOrHide(bool value);
};
