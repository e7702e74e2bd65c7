#pragma once

#include <atomic>
#include <optional>

#include "engine/scene/rect_transform.h"
#include "player/support/player_fixture.h"
#include "server/game_server.h"
#include "server/web_server.h"

namespace Testing {

// The built sample in a headless player, with servers of its own, driven as a person would:
//
//     TEST_F(SampleTest, TheShopSells) {
//         StartGame();
//         OpenPage("Shop");
//         ClickOn("Buy");
//         WaitFor("Sold");
//         TakePicture();
//     }
class SampleTest : public PlayerTest {
protected:
    // Copies the package and starts the servers, but loads no scene.
    SampleTest();
    ~SampleTest() override;

    // Replaces the web server by one with `serverOptions`, and points the package at it.
    void Serve();

    // Loads the entry scene and runs to the menu.
    void StartGame();

    // Runs until the game has been entered once more.
    void WaitForGame();

    // Those on the menu, which must be showing.
    static std::vector<std::string> PageNames();

    // From the menu, and back to it.
    void OpenPage(const std::string& name);
    void GoBack();

    // Whether an active label contains `text`.
    static bool Shows(std::string_view text);
    static void WaitFor(std::string_view text);

    // The label that reads `text`, or else the object of that name. Throws if neither is active.
    static Engine::RectTransform& Find(const std::string& text);
    static Engine::Vector2 CenterOf(const Engine::RectTransform& rect);  // on the screen
    void ClickOn(const std::string& text) { Click(CenterOf(Find(text))); }

    // What the build packed: "package", "assets", "content" or "keys".
    static std::filesystem::path Built(const std::string& name);

    std::atomic<int> bundlesFetched = 0;
    Sample::GameServer gameServer;
    Sample::WebServer::Options serverOptions;
    std::optional<Sample::WebServer> webServer;
};

}  // namespace Testing
