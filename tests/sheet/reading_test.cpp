/*
 * Checks how a workbook file becomes rows of text, and which files are refused. The tests write
 * small archives through the fixture, some with XML or directory fields made wrong on purpose, and
 * open them with ExcelWorkSheet. Two outcomes are kept apart: a cell that cannot be read is left
 * out and gives std::nullopt, while an unusable part or archive makes the constructor throw a
 * WorkbookError.
 */
#include "sheet/cell_reference.h"
#include "sheet/workbook_fixture.h"

namespace {

using namespace Brenlow::DIY;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Reading : public WorkbookFixture {
protected:
    void ExpectRefused(const std::string& reason) const {
        EXPECT_THAT([&] { ExcelWorkSheet sheet(path); },
                    ThrowsMessage<WorkbookError>(AllOf(HasSubstr(path), HasSubstr(reason))));
    }

    // Overwrites a field of the first entry's record in the archive's directory.
    void Falsify(std::size_t offset, const std::string& field) const {
        // The record is found by its signature, PK\1\2. As many bytes are replaced as are put in,
        // so the archive keeps its length and the offsets stored in it still hold.
        std::string bytes = Bytes(path);
        bytes.replace(bytes.find("PK\1\2") + offset, field.size(), field);
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST(CellReference, ColumnLettersGoBothWays) {
    // The letters have no zero digit: 26 one-letter words come first, so 26 is AA, and 676
    // two-letter words follow, so 26 + 676 = 702 is AAA.
    const std::pair<int, std::string> cases[] = {{0, "A"},      {25, "Z"},     {26, "AA"},
                                                 {27, "AB"},    {701, "ZZ"},   {702, "AAA"},
                                                 {1352, "AZA"}, {16383, "XFD"}};
    for (const auto& [column, word] : cases) {
        EXPECT_EQ(CreateCollumWord(column), word);
        // A reference holds its row counted from one, as written, but its column counted from
        // zero.
        EXPECT_EQ(CellReference::Parse(word + "1048576"), (CellReference{MaxRows, column}));
    }
}

TEST_F(Reading, RowsGoByPositionAndCellsByColumn) {
    const auto sheet = Open(
        "<row r='2'><c r='A2' t='s'><v>0</v></c><c r='C2'><v>5</v></c></row>\n"
        "<row r='7'><c r='B7'><v>1</v></c> <!--c--> <c r='A7'><v>2</v></c><c r='B7'><v>3</v></c>"
        "<c r='A7' t='s'><v>unreadable</v></c></row>",
        "<si><t>name</t></si>");

    // Rows 2 and 7 are positions 0 and 1, and the rightmost cell, C2, makes the width 3.
    EXPECT_EQ(sheet.GetLength(0), 2);
    EXPECT_EQ(sheet.GetLength(1), 3);
    EXPECT_EQ(sheet.Cells.Get(0, 0), "name");
    EXPECT_EQ(sheet.Cells.Get(0, 2), "5");
    // Where a column comes twice, the later readable cell wins: B7 gives 3, but the second A7,
    // whose string index is no number, does not displace the 2.
    EXPECT_EQ(sheet.Cells.Get(1, 0), "2");
    EXPECT_EQ(sheet.Cells.Get(1, 1), "3");
    for (const auto& [i, j] : {std::pair(0, 1), {0, 3}, {2, 0}})
        EXPECT_EQ(sheet.Cells.Get(i, j), std::nullopt);
    EXPECT_THROW(sheet.Cells.Get(-1, 0), std::out_of_range);
    EXPECT_THROW(sheet.Cells.Get(0, -1), std::out_of_range);
    EXPECT_EQ(Open("").GetLength(1), 0);
}

// A row's number is whatever integer it holds; only a row without one refuses the workbook.
TEST_F(Reading, RowsNumberedZeroOrBelowAreRead) {
    // The digits in A1 and B3 disagree with the row numbers 0 and -2. The row element decides
    // where a cell belongs, and its reference gives only the column.
    const std::string rows =
        "<row r='0'><c r='A1'><v>1</v></c></row><row r='-2'><c r='B3' t='s'><v>0</v></c></row>";
    auto sheet = Open(rows, "<si><t>name</t></si>");
    EXPECT_EQ(sheet.GetLength(0), 2);
    EXPECT_EQ(sheet.Cells.Get(0, 0), "1");
    EXPECT_EQ(sheet.Cells.Get(1, 1), "name");

    // A new cell's reference could not carry the negative number.
    EXPECT_THROW(sheet.Cells.Set(1, 2, "7"), std::out_of_range);
    sheet.Cells.Set(0, 2, "7");
    sheet.Cells.Set(2, 0, "8");
    sheet.Save();
    // The new row becomes 1, not the -1 that counting on from the last row's -2 would give.
    EXPECT_EQ(SavedRows(),
              "<row r='0'><c r='A1'><v>1</v></c><c r='C0'><v>7</v></c></row>"
              "<row r='-2'><c r='B3' t='s'><v>0</v></c></row>"
              "<row r='1' spans='1:1'><c r='A1'><v>8</v></c></row>");
    const ExcelWorkSheet again(path);
    EXPECT_EQ(again.Cells.Get(0, 2), "7");
    EXPECT_EQ(again.Cells.Get(2, 0), "8");

    for (const char* number : {"''", "'x'", "'1.5'"}) {
        Write(std::string("<row r=") + number + "/>");
        ExpectRefused("a row has no number");
    }
}

TEST_F(Reading, EachKindOfCell) {
    // The second string is split into two runs, which are joined, and its phonetic reading in rPh
    // is left out.
    const std::string strings =
        "<si><t> </t></si>"
        "<si><r><t>東</t></r><r><rPr/><t>京</t></r><rPh><t>トウ</t></rPh></si>"
        "<si><t>_x0007__x005F_x0041__xD83D__xDE00__xD800__x12_</t></si>"
        "<si><t>a <![CDATA[<b>]]><!--c--> &amp;</t></si>";
    // In the third string _x0007_ becomes a control character, _x005F_ an underscore that keeps
    // the x0041_ after it literal, the pair D83D DE00 one emoji and the lone D800 U+FFFD, while
    // _x12_ has too few digits and stays. Index 4 is one past the four strings and reads as empty
    // text, but -1 and x leave no cell. Neither do references that are missing, lack a row, or go
    // past column XFD or row 1048576.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"r='A1' t='s'><v>0</v>", " "},
        {"r='A1' t='s'><v>1</v>", "東京"},
        {"r='A1' t='s'><v>2</v>", "\a_x0041_😀\uFFFD_x12_"},
        {"r='A1' t='s'><v>3</v>", "a <b> &"},
        {"r='A1' t='s'><v>4</v>", ""},
        {"r='A1' t='n'><v>1</v>", "1"},
        {"r='A1' t='b'><v>0</v>", "0"},
        {"r='A1' t='e'><v>#N/A</v>", "#N/A"},
        {"r='A1' t='d'><v>2024-02-29</v>", "2024-02-29"},
        {"r='A1' t='str'><f>B1</f><v>2</v>", "2"},
        {"r='A1' t='inlineStr'><is><t>in</t><rPh><t>no</t></rPh></is>", "in"},
        {"r='A1' s='3'>", ""},
        {"r='A1' t='s'><v>-1</v>", std::nullopt},
        {"r='A1' t='s'><v>x</v>", std::nullopt},
        {"r='A'><v>1</v>", std::nullopt},
        {"><v>1</v>", std::nullopt},
        {"r='XFE1'><v>1</v>", std::nullopt},
        {"r='ZZZZZZZZZZZZZZZZ1'><v>1</v>", std::nullopt},
        {"r='A1048577'><v>1</v>", std::nullopt},
        {"r='A99999999999999999999'><v>1</v>", std::nullopt},
    };
    for (const auto& [cell, text] : cases) {
        const auto sheet = Open("<row r='1'><c " + cell + "</c></row>", strings);
        EXPECT_EQ(sheet.Cells.Get(0, 0), text) << cell;
        // A cell that cannot be read must not widen the sheet either.
        EXPECT_EQ(sheet.GetLength(1), text ? 1 : 0) << cell;
    }
}

TEST_F(Reading, AnErrorNamesTheFileAndTheReason) {
    // Nothing has been written to the path yet.
    ExpectRefused("No such file");
    std::ofstream(path) << "just some text";
    ExpectRefused("Not a zip archive");
    BareZip::Write(path, BareZip::Read(SHEET_TESTS_DIR "/fixtures/openpyxl_no_table.xlsx"));
    ExpectRefused("xl/sharedStrings.xml is missing");

    // The last case is 17 MiB of blanks, which deflate to a small fraction of that, so the size of
    // the archive alone would not give it away.
    const std::pair<std::string, std::string> cases[] = {
        {"<worksheet/>", "no sheetData"},
        {"<worksheet><sheetData>", "xl/worksheets/sheet1.xml: Start-end tags mismatch"},
        {"<worksheet><sheetData><row/></sheetData></worksheet>", "a row has no number"},
        {"<!DOCTYPE a [<!ENTITY b 'c'>]><worksheet/>", "document type"},
        {"<worksheet>" + std::string(17 << 20, ' ') + "</worksheet>", "inflates to"},
    };
    for (const auto& [xml, reason] : cases) {
        // The entry passed here takes the place of the one Write would make, so the test controls
        // the whole part.
        Write("", "", {{BareZip::SheetEntry, xml}});
        ExpectRefused(reason);
    }
}

TEST_F(Reading, AnArchiveThatLiesIsRefused) {
    // Offsets within a central directory record, whose three fields are little-endian and four
    // bytes long. The first record is that of xl/sharedStrings.xml, which the map sorts before
    // xl/worksheets. Read as a size, "huge" is about 1.7 billion bytes. "\1" replaces only the low
    // byte, turning 211, made of 200 blanks and 11 bytes of tags, into 1.
    constexpr std::size_t Checksum = 16, DeflatedSize = 20, InflatedSize = 24;
    const std::tuple<std::size_t, std::string, std::string> cases[] = {
        {Checksum, "oops", "CRC error"},
        {DeflatedSize, "huge", "overlap"},
        {InflatedSize, "\1", "not as declared"},
    };
    for (const auto& [offset, field, reason] : cases) {
        // Writing afresh keeps one falsified field from carrying over into the next case.
        Write("", std::string(200, ' '));
        Falsify(offset, field);
        ExpectRefused(reason);
    }
}

TEST_F(Reading, ParsingAgainReplacesTheModelOnlyIfItSucceeds) {
    auto sheet = Open("<row r='1'><c r='A1'><v>1</v></c></row>");
    EXPECT_THROW(sheet.Cells.Parse(folder + "/absent.xlsx"), WorkbookError);
    EXPECT_EQ(sheet.Cells.Get(0, 0), "1");
    // The failed Parse must also leave the path to save to as it was, or Save would turn to the
    // absent file.
    EXPECT_NO_THROW(sheet.Save());

    Write("<row r='1'><c r='A1'><v>2</v></c></row>");
    sheet.Cells.Parse(path);
    EXPECT_EQ(sheet.Cells.Get(0, 0), "2");
}

}  // namespace
