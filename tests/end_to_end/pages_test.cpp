/*
 * Visits the pages of a running game and checks what they leave behind: connections, the position
 * in a branching plot, and objects in the scene. Pages are opened from the menu, so GoBack comes
 * before the next OpenPage or Restart.
 */
#include "end_to_end/sample_fixture.h"
#include "engine/scene/scene.h"
#include "net/net_entity.h"

namespace Testing {
namespace {

TEST_F(SampleTest, TheNetworkPageMakesARoundTripBeforeAndAfterARestart) {
    StartGame();
    // The second run makes the same trip in the restarted game, where state left over from the
    // first would show.
    for (int run = 0; run < 2; ++run) {
        OpenPage("Network");
        WaitFor("Connected");
        TakePicture();
        ClickOn("Roll");
        WaitFor("Round trip 1");
        EXPECT_TRUE(Shows("The server threw"));
        TakePicture();

        GoBack();
        // Checked before the restart, so that leaving the page alone must bring the count to zero.
        EXPECT_EQ(NetMessage::NetEntity::Instance().gameNetworkComponent->Count(), 0);
        ClickOn("Restart");
        WaitForGame();
    }
}

TEST_F(SampleTest, TheNetworkPageSaysWhenTheGameServerIsDown) {
    // Serve must follow, as it is what hands changed options to a new web server.
    serverOptions.gameServer = "127.0.0.1:1";
    Serve();
    StartGame();
    OpenPage("Network");
    WaitFor("No connection (error 10061)");
}

TEST_F(SampleTest, ThePlotFollowsTheChoice) {
    StartGame();
    OpenPage("Plot");
    // One visit covers both branches: "Play again" leads back to the line that the next turn waits
    // for.
    for (const auto& [choice, line] : {std::pair("The ridge", "The wind bites"),
                                       std::pair("The valley", "You follow the river")}) {
        WaitFor("You reach the top");
        ClickOn("Continue");
        WaitFor("Two roads");
        TakePicture();
        ClickOn(choice);
        WaitFor(line);
        ClickOn("Continue");
        WaitFor("The end");
        ClickOn("Play again");
    }

    // Left in the middle, it begins anew.
    ClickOn("Continue");
    GoBack();
    OpenPage("Plot");
    WaitFor("You reach the top");
}

TEST_F(SampleTest, PagesAndRestartsLeaveNoObjectsBehind) {
    constexpr int kRestarts = 20;
    const auto countObjects = [] {
        Step(1, 2);  // outlasts the sound of the last click
        return Engine::Scene::Objects(Engine::Inactive::Include).size();
    };

    StartGame();
    ASSERT_THAT(PageNames(), testing::IsSupersetOf({"Network", "Plot"}));
    std::size_t afterTheFirst = 0;  // by then, what is made once has been made
    for (int restart = 0; restart < kRestarts; ++restart) {
        for (const std::string& page : PageNames()) {
            OpenPage(page);
            // Adds no frame in the first round and 19 in the last.
            Step(kFrame, restart);  // so that it is left at a different moment each time
            GoBack();
        }
        ClickOn("Restart");
        WaitForGame();
        if (restart == 0) afterTheFirst = countObjects();
    }
    EXPECT_EQ(countObjects(), afterTheFirst);
}

}  // namespace
}  // namespace Testing
