#pragma once

#include "page.h"

namespace Sample {

// The root of the running game. It takes the screen over from start-up, and shows the menu or one
// page. All that the game makes lies below its object, so destroying that ends the game.
class Game : public Engine::Component {
private:
    void OnCreated() override;
    void OnFrame() override;

    void ShowMenu();
    void ShowPage(const PageInfo& page);
    void Restart();

    // An empty screen in place of the one before.
    Engine::RectTransform& NewScreen(const std::string& name);

    Engine::Ref<Engine::SceneObject> _screen;
};

}  // namespace Sample
