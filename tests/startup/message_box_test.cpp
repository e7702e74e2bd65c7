#include "startup/startup_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Framework::utils::MessageBoxDialog;

class MessageBoxTest : public StartupTest {
protected:
    MessageBoxTest() {
        Launch();
        entry->SetEnabled(false);  // only its box is wanted
        box = entry->MessageBoxDialog;
        box->OnConfirmEvent.Add([this] { events += "confirm "; });
        box->OnCloseEvent.Add([this] { events += "close "; });
    }

    void Click(const std::string& button) {
        Step();
        mouse.Click(Find("Box/" + button));
    }

    Task<> TipTwice() {
        co_await box->Tip("first");
        co_await box->Tip("second");
    }

    Ref<MessageBoxDialog> box;
    std::string events;
};

TEST_F(MessageBoxTest, EveryButtonClosesItAndTwoOfThemTell) {
    box->Owner().SetActive(true);
    Click("Cancel");
    EXPECT_FALSE(Shows("Box"));

    for (const char* button : {"Close", "Confirm"}) {
        const Task<> tip = box->Tip("text");
        box->SetStyle(MessageBoxDialog::EMessageType::ConfirmCancel);
        EXPECT_FALSE(tip.IsDone() || Shows("Box/Cancel"));
        Click(button);
        EXPECT_TRUE(tip.IsDone() && !Shows("Box"));
    }
    EXPECT_EQ(events, "close confirm ");
}

TEST_F(MessageBoxTest, AWaiterThatTipsAgainGetsABoxThatCanBeClosed) {
    for (const bool byAnotherTip : {false, true}) {
        const Task<> waiter = TipTwice();
        if (byAnotherTip) {
            EXPECT_TRUE(box->Tip("between").IsDone());
        } else {
            Click("Confirm");
        }
        EXPECT_TRUE(Shows("Box") && !waiter.IsDone());
        EXPECT_EQ(TextOf("Box/Message"), "second");

        Click("Confirm");
        EXPECT_TRUE(!Shows("Box") && waiter.IsDone());
    }
}

TEST_F(MessageBoxTest, NeitherAFailingListenerNorDestructionStrandsAWaiter) {
    box->OnConfirmEvent.Add([] { throw Error("bad listener"); });
    const Task<> confirmed = box->Tip("text");
    Click("Confirm");
    log.ExpectError("bad listener");
    EXPECT_TRUE(confirmed.IsDone());

    const Task<> destroyed = box->Tip("text");
    DestroyImmediate(box->Owner());
    Step();
    EXPECT_TRUE(destroyed.IsDone());
}

}  // namespace
}  // namespace Testing
