/*
 * Checks how log lines are filtered, formatted, relayed to listeners and written to the day's
 * file. A line passes its logger's level, gets a prefix and, in the debug category, a serial, and
 * then reaches the listeners at once. Files are written only while LogHandler::IsGM is set, and
 * lines from other threads wait for the synchronization context's Update. The switch and the
 * listener list are static, so the fixture resets both after each test.
 */
#include <filesystem>
#include <set>
#include <thread>

#include "core/logs/log_handler.h"
#include "core/logs/log_helper.h"
#include "core/one_thread_synchronization_context.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

using namespace Framework;
using namespace Testing;
using Logs::LEVEL;
using Logs::LogHandler;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The log folder is chosen once in a process, so these need the process of their own that ctest
// gives.
class LogsTest : public EngineTest {
protected:
    // The listeners capture locals of a test body that has ended by now, so a later line must not
    // reach them.
    ~LogsTest() override {
        LogHandler::IsGM = false;
        LogHandler::logMessageReceivedThreaded.Clear();
    }

    std::string TodaysFile() const { return data.Read(data.Files().at(0)); }
};

TEST_F(LogsTest, LinesAreFilteredNumberedAndPrefixed) {
    Log::Startup().I("filtered");
    Logs::Logger::Create("quiet", LEVEL::UNUSE)->F("silenced");
    Log::Debug().D(1.5f);
    Log::Debug().Info(nullptr);
    Log::Debug().W("{1} {0}", "a", Engine::Vector2(1, 2));
    // Without arguments the text is printed as it stands, braces included. With too few, as in the
    // "{0} {1}" line, it is printed with a note on the bad format and nothing is thrown. Braces in
    // a category name, such as "{é}", are not read as placeholders either.
    Log::System().E("a {0} b");
    Log::System().F("a {0} b", 7);
    Log::System().E("{0} {1}", 7);
    Logs::Logger::Create("{é}", LEVEL::WARN)->W("{0}", 1);

    EXPECT_THAT(log.TakeTexts(),
                ElementsAre("[0000-D-DEBUG]# 1.5", "[0001-I-DEBUG]# Null",
                            "[0002-W-DEBUG]#: (1, 2) a", "[E-SYSTEM] a {0} b", "[F-SYSTEM]: a 7 b",
                            StartsWith("[E-SYSTEM]: {0} {1} [bad format"), "[W-{É}]: 1"));
    EXPECT_THROW(Logs::Logger::Create("", LEVEL::WARN), Engine::ArgumentError);
    // The text exceeds a small string's inline buffer, so copying it into a string would show up
    // as an allocation.
    EXPECT_EQ(
        AllocationsDuring([] { Log::System().I("a line too long for a small string {0}", 1); }),
        0u);
}

TEST_F(LogsTest, AnExceptionPrintsLiterallyWithItsTraceAtAnyLevel) {
    // The logger is set to UNUSE and the text holds an unmatched brace, so neither the level nor
    // the formatter may touch an exception.
    Logs::Logger::Create("quiet", LEVEL::UNUSE)->Exception(Engine::Error("a { brace"));
    log.ExpectError("a { brace\n  at ");
}

TEST_F(LogsTest, TheHelperSpeaksThroughTheDebugCategory) {
    LogHelper::LogFormat("{0}{{", 1);
    // Half intensity is 127.5 of 255 and is written as 80, hence FF8000.
    LogHelper::LogWarning("hot", Engine::Color{1, 0.5f, 0});
    // Each argument is followed by a space, the last one too, so the expected line ends in one.
    LogHelper::error("a", nullptr, std::vector{1, 2}, true);

    EXPECT_THAT(log.TakeTexts(),
                ElementsAre("[0000-D-DEBUG]# 1{", "[0001-W-DEBUG]# <color=#FF8000>hot</color>",
                            "[0002-E-DEBUG]# a null [1,2] True "));
}

TEST_F(LogsTest, TheFirstUseKeepsTheNewestFilesAndWritesNothingWithoutTheSwitch) {
    // Seventeen dated files, 10 to 26. The newest fifteen stay, so 10 and 11 go, and with the
    // notes file sixteen remain. No file for today joins them, since IsGM is off.
    for (int day = 10; day < 27; ++day) data.Write(fmt::format("logs/2001-01-{}.log", day));
    data.Write("logs/0-notes.txt");
    std::filesystem::create_directory(data / "logs/2001-01-01.log");  // a folder is no log file
    Log::Debug().D("unwritten");

    EXPECT_TRUE(std::filesystem::is_directory(data / "logs/2001-01-01.log"));
    const auto files = data.Files();
    ASSERT_EQ(files.size(), 16u);
    EXPECT_EQ(files[0], "logs/0-notes.txt");
    EXPECT_EQ(files[1], "logs/2001-01-12.log");
}

TEST_F(LogsTest, LinesOfOtherThreadsAreRelayedAtOnceAndWrittenAtTheDrain) {
    constexpr int kThreads = 4, kLines = 50;
    std::atomic<int> relayed = 0;
    LogHandler::IsGM = true;
    LogHandler::logMessageReceivedThreaded.Add([&](auto&&...) { ++relayed; });
    Log::Debug().D("first");
    EXPECT_THAT(data.Files(),
                ElementsAre(ContainsRegex("^logs/[0-9]{4}-[0-9]{2}-[0-9]{2}\\.log$")));
    // A line from the main thread is in the file straight away, which gives the baseline for the
    // threads' lines.
    const std::string first = TodaysFile();
    EXPECT_THAT(first, ContainsRegex("^\\[..:..:..\\] \\[0000-D-DEBUG\\]# first\n\n$"));

    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([] {
            for (int line = 0; line < kLines; ++line) Log::Debug().D("x");
        });
    }
    // Destroying a jthread joins it, so past this line no thread is still logging.
    threads.clear();
    EXPECT_EQ(relayed, 1 + kThreads * kLines);
    // The relay has already counted 1 + 4 * 50 = 201 lines, yet the file is unchanged until Update
    // runs.
    EXPECT_EQ(TodaysFile(), first);

    Utils::OneThreadSynchronizationContext::Instance().Update();
    const std::string all = TodaysFile();
    // Neither the prefix nor "first" contains a lowercase x, so each one counted is a thread's
    // line.
    EXPECT_EQ(std::count(all.begin(), all.end(), 'x'), kThreads * kLines);
    const auto texts = log.TakeTexts();
    // The threads' lines differ only in their serial, so a repeated serial would make the set
    // smaller.
    EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), texts.size())
        << "two lines share a serial";
}

TEST_F(LogsTest, NeitherALostFolderNorAnUnrulyListenerReachesTheCaller) {
    LogHandler::IsGM = true;
    Log::Debug().D("prepares the folder");
    // The folder has been prepared by now and is not made again, so writing the next line has to
    // fail quietly.
    std::filesystem::remove_all(data / "logs");

    int relayed = 0;
    LogHandler::logMessageReceivedThreaded.Add([&](auto&&...) {
        ++relayed;
        // Logging from inside a listener must not call it again: relayed stays at 1 instead of
        // recursing without end.
        Log::Debug().D("echo");
        throw Engine::Error("unruly");
    });
    EXPECT_NO_THROW(Log::Debug().D("line"));
    EXPECT_EQ(relayed, 1);
    EXPECT_THAT(data.Files(), IsEmpty());
}

}  // namespace
