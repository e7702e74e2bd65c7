/*
 * Opens the Lists page, unfolds an entry with clicks and checks that one label gives way to the
 * next by itself.
 */
#include "end_to_end/sample_fixture.h"

namespace Testing {
namespace {

TEST_F(SampleTest, TheListsPageOpensItsTreeAndTurnsItsPages) {
    StartGame();
    OpenPage("Lists");
    WaitFor("Rank 7");
    WaitFor("Warden");
    EXPECT_FALSE(Shows("Rank 9"));
    EXPECT_FALSE(Shows("Helm"));

    ClickOn("Rank 2");
    ClickOn("Armour");
    WaitFor("Helm");
    Step(kFrame, 60);
    TakePicture();

    const Engine::Vector2 first = CenterOf(Find("The pass is open"));
    // Thirty steps of 0.25 make 7.5 seconds.
    Step(0.25, 30);
    EXPECT_THAT(CenterOf(Find("A comet tonight")), IsNear(first, 0.5f));
    GoBack();
}

}  // namespace
}  // namespace Testing
