/*
 * Drives the debug console with logged lines, clicks and drags, and checks what its GUI draws and
 * the lists and scroll position it keeps. The tests open it, log through Log::Info or HandleLog,
 * and read the drawn texts by index, tool bar first and rows after. Those texts come from a drawn
 * frame, so a Step or a Press has to stand between logging and reading them.
 */
#include <thread>

#include "debug/console/debug_tool.h"
#include "debug/debug_fixture.h"
#include "engine/scene/screen.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class ConsoleTest : public DebugTest {
protected:
    static constexpr int kRowHeight = 85;  // at 720 by 1280
    static constexpr int kToolBarButtons = 6;

    void Open() {
        DebugTool::isDraw = true;
        Step();
    }

    void AddLines(int count) {
        while (count-- > 0) Log::Info("line {}", _lines++);
    }

    // The two pointers bound a range of texts 2, 3 and 4: the counts of plain lines, warnings and
    // errors. The console must be open, or these texts do not exist.
    std::vector<std::string> Counts() const { return {&gui.Texts()[2], &gui.Texts()[5]}; }
    std::vector<std::string> Rows() const {
        return {gui.Texts().begin() + kToolBarButtons, gui.Texts().end()};
    }

    Ref<DebugTool> console = Spawn<DebugTool>();

private:
    int _lines = 0;
};

TEST_F(ConsoleTest, TheGameOffersTheButtonThatOpensIt) {
    Screen::SetSize(1080, 2400);
    Step();
    EXPECT_THAT(gui.Texts(), IsEmpty());

    DebugTool::open = true;
    Step();
    // Flush with the right edge, as 980 + 100 = 1080, and starting halfway down, at 2400 / 2.
    EXPECT_EQ(gui.AreaOf("Debug"), (Rect{980, 1200, 100, 80}));
    Press("Debug");
    EXPECT_LE(gui.AreaOf("Close").Max().x, 1080);
    Press("Close");
    EXPECT_THAT(gui.Texts(), ElementsAre("Debug"));
}

TEST_F(ConsoleTest, RepeatsCollapseByMessageAndTrace) {
    Open();
    for (const char* trace : {"here", "here", "there", "here"}) {
        console->HandleLog("again", trace, LogType::Log);
    }
    Step();
    EXPECT_THAT(Rows(), ElementsAre("again", "again", "again", "again"));
    EXPECT_THAT(Counts(), ElementsAre("4", "0", "0"));

    Press("Collapse");
    console->HandleLog("again", "there", LogType::Log);
    Press("(3)again");
    EXPECT_THAT(Rows(), ElementsAre("(3)again", "(2)again", "again\nhere"));
    // While collapsed, the count is of joined entries: 2, though 5 lines were logged.
    EXPECT_THAT(Counts(), ElementsAre("2", "0", "0"));

    Press("Clear");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(Counts(), ElementsAre("0", "0", "0"));
    console->HandleLog("again", "here", LogType::Log);
    Press("Collapse");
    EXPECT_THAT(Counts(), ElementsAre("1", "0", "0"));
}

TEST_F(ConsoleTest, AHiddenKindIsCountedAndComesBackInOrder) {
    const std::string noise = "String too long for TextMeshGenerator";
    // This error is dropped, neither counted nor listed, while the warning below is kept. That
    // leaves 3 errors: assertion, exception and error.
    console->HandleLog(noise + "!", "", LogType::Error);
    console->HandleLog(noise, "", LogType::Warning);
    Open();
    Press("1");

    console->HandleLog("assertion", "", LogType::Assert);
    console->HandleLog("warning", "", LogType::Warning);
    console->HandleLog("exception", "", LogType::Exception);
    console->HandleLog("error", "", LogType::Error);
    Step();
    EXPECT_THAT(Rows(), ElementsAre("assertion", "exception", "error"));
    EXPECT_THAT(Counts(), ElementsAre("0", "2", "3"));
    Press("2");
    EXPECT_THAT(Rows(), ElementsAre(noise, "assertion", "warning", "exception", "error"));
}

TEST_F(ConsoleTest, ItFollowsTheEndUntilItIsDraggedAway) {
    Open();
    AddLines(9);
    // Nine rows fit, so the tenth line scrolls by one row, and does so as it is logged, with no
    // frame between.
    EXPECT_EQ(console->logScrollPos.y, 0);
    AddLines(1);
    EXPECT_EQ(console->logScrollPos.y, kRowHeight);
    for (int line = 0; line < 30; ++line) {
        AddLines(1);
        Step();
    }
    EXPECT_EQ(Rows().back(), "line 39");

    const double end = console->logScrollPos.y;
    finger.Drag({300, 1000}, {300, 400});
    EXPECT_EQ(console->logScrollPos.y, end - 300);
    // Once dragged off the end, the scroll stays put when lines arrive.
    AddLines(5);
    Step();
    EXPECT_EQ(console->logScrollPos.y, end - 300);
}

TEST_F(ConsoleTest, LinesFromBeforeItsStartAndFromItsOwnDrawingAreListed) {
    AddLines(20);
    Open();
    EXPECT_EQ(Rows().back(), "line 19");

    const Delegate<std::string_view, const Rect&> chatter = [&](auto, auto&) { AddLines(10); };
    Gui::TextDrawn().Add(chatter);
    Step();
    Gui::TextDrawn().Remove(chatter);
    EXPECT_EQ(console->showLogDataList.size(), 20 + 10 * gui.Texts().size());

    const int taken = console->numOfLogs;
    console->SetEnabled(false);
    AddLines(1);
    console->SetEnabled(true);
    AddLines(1);
    EXPECT_EQ(console->numOfLogs, taken + 1);
}

TEST_F(ConsoleTest, ThreadsLogWhileItDraws) {
    constexpr int kThreads = 4, kLines = 500;
    Open();
    // Declared before the threads, so that it outlives them: a jthread joins when destroyed, and
    // locals go in reverse order.
    std::atomic<int> running = kThreads;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            for (int line = 0; line < kLines; ++line) Log::Info("line {}", line);
            --running;
        });
    }
    do {
        Press("Collapse");
        mouse.Click({300, 1000});
    } while (running > 0);
    threads.clear();

    EXPECT_EQ(console->numOfLogs, kThreads * kLines);
    // The threads log the same 500 texts, so 2000 lines collapse into 500 entries of 4.
    EXPECT_EQ(console->numOfCollapseLogs, kLines);
    for (const LogData* line : console->collapseLogDataList) EXPECT_EQ(line->Count, kThreads);
}

}  // namespace
}  // namespace Testing
