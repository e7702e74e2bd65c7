/*
 * Clicks through the Controls page by its visible labels, and checks the count beside Inbox, a
 * label that a click takes away, and a guide that swallows the first click.
 */
#include "end_to_end/sample_fixture.h"
#include "engine/ui/text/text.h"

namespace Testing {
namespace {

TEST_F(SampleTest, TheControlsPageTypesCountsAndGuides) {
    const auto inboxCount = [] {
        // The count is no child of the label, so it is reached through their shared parent.
        const auto number = Find("Inbox").Parent()->Find("disc/Label");
        return number->GetComponent<Engine::Text>()->GetText();
    };
    StartGame();
    OpenPage("Controls");
    WaitFor("三百金币</color>。");
    ClickOn("Mail");
    EXPECT_EQ(inboxCount(), "4");

    ClickOn("Ember");
    TakePicture();
    ClickOn("Jade");
    EXPECT_FALSE(Shows("Ember"));
    ClickOn("Switch");

    ClickOn("Show the guide");
    TakePicture(0.2);
    ClickOn("Inbox");
    EXPECT_EQ(inboxCount(), "4") << "the guide takes that click";
    ClickOn("Inbox");
    EXPECT_EQ(inboxCount(), "0");
    GoBack();
}

}  // namespace
}  // namespace Testing
