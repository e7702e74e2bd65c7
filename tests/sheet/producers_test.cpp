// Workbooks that other programs wrote (fixtures/make_fixtures.py), checked by another reader.

#include "sheet/workbook_fixture.h"

namespace {

using namespace Brenlow::DIY;

class Producer : public WorkbookFixture, public testing::WithParamInterface<std::string> {
protected:
    const std::string fixture = SHEET_TESTS_DIR "/fixtures/" + GetParam() + ".xlsx";

    // Runs the script on the fixture and the saved copy and returns what it printed. The paths
    // stand in single quotes against the shell, and the exit status is checked because a script
    // that failed could leave an empty or partial list.
    std::string ChangesSeenByOpenpyxl() const {
        const std::string output = folder + "/changes.txt";
        const std::string command = "/usr/bin/python3 '" SHEET_TESTS_DIR "/list_changes.py' '" +
                                    fixture + "' '" + path + "' >'" + output + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Bytes(output);
    }
};

TEST_P(Producer, IsReadRight) {
    const ExcelWorkSheet sheet(fixture);
    const std::vector<std::optional<std::string>> rows[] = {
        {"name", "5", "1.5", "1"}, {"  padded ", "英雄 <&>", std::nullopt, "45351"}};
    EXPECT_EQ(sheet.GetLength(0), 3);
    for (int i = 0; i < std::ssize(rows); ++i) {
        // std::nullopt stands for a position without a cell, as against a cell with empty text.
        for (int j = 0; j < std::ssize(rows[i]); ++j) EXPECT_EQ(sheet.Cells.Get(i, j), rows[i][j]);
    }

    // The only one of the three that calculates.
    if (GetParam() != "libreoffice") return;
    EXPECT_EQ(sheet.Cells.Get(2, 0), "10");
    EXPECT_EQ(sheet.Cells.Get(2, 1), "name!");
    EXPECT_EQ(sheet.Cells.Get(2, 2), "#DIV/0!");
}

TEST_P(Producer, ChangesOnlyWhereItIsSet) {
    ExcelWorkSheet sheet(fixture);
    sheet.Cells.Set(0, 3, "42");
    sheet.Cells.Set(1, 2, " new\r\n<英> ");
    sheet.Cells.Set(2, 0, "name");
    sheet.Cells.Set(4, 27, "1.5");
    sheet.Cells.Save(path);

    // Positions become references through the stored row numbers. The third and last stored row is
    // number 4, so position 2 gives A4, and position 4, two rows further on, gives row 6, with
    // column 27 as AB. 42 is listed as a number, while 1.5 stays text.
    EXPECT_EQ(ChangesSeenByOpenpyxl(),
              "0!A4 'name'\n"
              "0!AB6 '1.5'\n"
              "0!C2 ' new\\r\\n<\\u82f1> '\n"
              "0!D1 42\n");

    auto before = BareZip::Read(fixture);
    auto after = BareZip::Read(path);
    // Setting cells rewrites the sheet and the shared strings, so these two are taken out; what
    // remains must have the same names and bytes.
    for (auto* entries : {&before, &after}) {
        entries->erase(BareZip::SheetEntry);
        entries->erase(BareZip::StringsEntry);
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(, Producer, testing::Values("libreoffice", "openpyxl", "xlsxwriter"),
                         [](const auto& test) { return test.param; });

}  // namespace
