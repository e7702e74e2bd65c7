#include "game.h"

#include "menu.h"
#include "net/net_entity.h"
#include "startup/entry/game_entry.h"

namespace Sample {

using namespace Engine;
using NetMessage::NetEntity;

namespace {

// The entry scene's own picture, which lies behind every screen of start-up.
void ShowEntryBackdrop(bool show) {
    Scene::Find("Screens")->GetTransform().Find("Backdrop")->Owner().SetActive(show);
}

}  // namespace

void Game::OnCreated() {
    // The network root belongs to the framework, and so outlives this module.
    NetEntity& net = NetEntity::Instance();
    if (!net.gameNetworkComponent) net.Build();

    ShowMenu();

    GameEntry& entry = GameEntry::Instance();
    entry.LoadingComponent->Owner().SetActive(false);
    entry.reviewStaticBG->SetActive(false);
    ShowEntryBackdrop(false);
}

void Game::OnFrame() {
    NetEntity::Instance().Update();
}

void Game::ShowMenu() {
    BuildMenu(NewScreen("Menu"), {this, &Game::ShowPage}, {this, &Game::Restart});
}

void Game::ShowPage(const PageInfo& page) {
    BuildPage(NewScreen(page.name), page, {this, &Game::ShowMenu});
}

void Game::Restart() {
    // This module stays loaded, so whatever it left behind would run on beside the next one.
    Destroy(Owner());
    ShowEntryBackdrop(true);
    GameEntry::Instance().ReStart();
}

RectTransform& Game::NewScreen(const std::string& name) {
    DestroyImmediate(_screen);
    _screen = SceneObject::CreateRect(name, GetTransform());
    _screen->GetRectTransform().Stretch();
    return _screen->GetRectTransform();
}

}  // namespace Sample
