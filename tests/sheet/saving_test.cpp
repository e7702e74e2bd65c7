/*
 * Checks what a save may change on disk. Cells and parts that were not set come through as they
 * were, and the old workbook stays whole until a complete new one can take its place. The tests
 * provoke this with odd XML, a leftover temporary file, a limit on file size and a kill in the
 * middle of writing.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>

#include "sheet/workbook_fixture.h"

namespace {

using namespace Brenlow::DIY;
namespace fs = std::filesystem;

using Saving = WorkbookFixture;

TEST_F(Saving, WhatWasNotSetIsWrittenAsItWasRead) {
    // Column XFE, a cell without a reference and a row number too large to read must still be
    // written back. The carriage return has to leave as a character reference, since an XML parser
    // turns a raw one into a line feed.
    const std::string rows =
        "\n <row r='3' spans='1:2 5:6' ht='30' x14ac:dyDescent='0.25'><!--note-->"
        "<c r='A3' s='9' t='str'><f>\"a\"&amp;B1</f><v> a&#13;\n</v></c><c r='XFE3'/><c/></row>"
        "<row r='99999999999'><c r='A4'><v>1</v></c></row>";
    auto sheet =
        Open(rows, "", {{"empty", ""}, {"folder/", ""}, {"xl/图.bin", std::string(5000, '\xfe')}});
    const std::string before = SavedRows();
    auto entries = BareZip::Read(path);
    EXPECT_EQ(sheet.Cells.Get(1, 0), std::nullopt);
    sheet.Save();

    EXPECT_EQ(SavedRows(), before);
    const auto saved = BareZip::Read(path);
    // These two parts are written out anew, so their bytes may differ from the input; the others
    // must match exactly.
    for (const auto& name : {BareZip::SheetEntry, BareZip::StringsEntry})
        entries[name] = saved.at(name);
    EXPECT_EQ(saved, entries);
}

TEST_F(Saving, ACopyLeavesTheSourceAloneAndStillItsHome) {
    auto sheet = Open("");
    const std::string copy = folder + "/copy.xlsx";
    const std::string before = Bytes(path);
    sheet.Cells.Set(0, 0, "first");
    sheet.Cells.Save(copy);
    EXPECT_EQ(Bytes(path), before);

    sheet.Cells.Set(0, 0, "second");
    sheet.Save();
    EXPECT_EQ(ExcelWorkSheet(copy).Cells.Get(0, 0), "first");
    EXPECT_EQ(ExcelWorkSheet(path).Cells.Get(0, 0), "second");
}

TEST_F(Saving, AStaleTemporaryFileDoesNoHarmAndPermissionsStay) {
    auto sheet = Open("");
    const auto privately = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(path, privately);
    // This is longer than the new workbook, so writing over it without truncating would leave a
    // tail of x behind the archive.
    std::ofstream(path + ".temp") << std::string(100'000, 'x');
    sheet.Cells.Set(0, 0, "a");
    sheet.Save();

    EXPECT_EQ(ExcelWorkSheet(path).Cells.Get(0, 0), "a");
    EXPECT_FALSE(fs::exists(path + ".temp"));
    EXPECT_EQ(fs::status(path).permissions(), privately);
}

TEST_F(Saving, TheOldWorkbookOutlivesAFullDiskAndAKill) {
    auto sheet = Open("");
    sheet.Cells.Set(0, 0, "a");
    const std::string before = Bytes(path);

    // In a child whose files may not pass 100 bytes, and which meets that limit with `handler`.
    const auto saveWithoutRoom = [&](void (*handler)(int)) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit = {100, 100};
            // A write past the limit raises SIGXFSZ. If the signal is ignored the write fails with
            // an error instead, which Save can report and clean up after.
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
            try {
                sheet.Save();
            } catch (const WorkbookError&) {
                // Returning would let the child run on through the test, and the fixture's
                // destructor would then delete the folder that the parent still uses.
                _exit(EXIT_FAILURE);
            }
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    };

    EXPECT_TRUE(testing::ExitedWithCode(EXIT_FAILURE)(saveWithoutRoom(SIG_IGN)));
    EXPECT_FALSE(fs::exists(path + ".temp"));
    // A killed child cannot clean up, so the old file survives only if Save has not touched it by
    // the time it passes 100 bytes.
    EXPECT_TRUE(
        testing::KilledBySignal(SIGKILL)(saveWithoutRoom([](int) { std::raise(SIGKILL); })));
    EXPECT_EQ(Bytes(path), before);
}

TEST_F(Saving, FailsIfTheSourceHasLostAPart) {
    auto sheet = Open("");
    // The sheet is already in memory, but Save still needs the source for the parts it carries
    // over.
    BareZip::Write(path, {{"other", "x"}});
    EXPECT_THROW(sheet.Save(), WorkbookError);
}

}  // namespace
