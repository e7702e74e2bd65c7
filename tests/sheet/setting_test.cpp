/*
 * Checks what setting cells and adding rows write: whether a text becomes a number or a shared
 * string, how strings are matched and escaped, where new rows and cells go, and what an
 * overwritten cell keeps. Typically a test opens a small workbook, sets cells, saves, and compares
 * the saved XML or the values that a second ExcelWorkSheet reads. A refused call must leave both
 * the rows and the strings as they were.
 */
#include "sheet/sheet1_data.h"
#include "sheet/workbook_fixture.h"

namespace {

using namespace Brenlow::DIY;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

using Setting = WorkbookFixture;

TEST_F(Setting, OnlyIntegersOf32BitsBecomeNumbers) {
    // 2147483648 is one past the largest signed 32-bit integer and so becomes text. Blanks around
    // a number and a plus sign are accepted and written as given, but a vertical tab does not
    // count as a blank.
    const std::pair<std::string, bool> cases[] = {
        {"7", true},    {" +7 ", true}, {"-2147483648", true}, {"2147483648", false},
        {"1.5", false}, {"+-7", false}, {"\v7", false},        {"", false}};
    for (const auto& [text, isNumber] : cases) {
        // The cell starts as a boolean, so a type left over from before would show in the saved
        // row.
        auto sheet = Open("<row r='1'><c r='A1' t='b'><v>1</v></c></row>");
        sheet.Cells.Set(0, 0, text);
        sheet.Save();
        EXPECT_EQ(sheet.Cells.Get(0, 0), text);
        EXPECT_THAT(SavedRows(), HasSubstr(isNumber ? "'A1'><v>" + text + "</v></c>"
                                                    : "'A1' t='s'><v>0</v></c>"));
    }
}

TEST_F(Setting, SharedStringsAreMatchedByTheirBytes) {
    const std::string stored = "<si><t>é</t></si><si><t>é</t></si>";
    auto sheet = Open("", stored + "<extLst/>");
    int column = 0;
    // The stored table has two entries, and é is found at 0. The same letter spelt as e with a
    // combining accent has other bytes and is added as 2, the text with a leading blank is added
    // as 3, and the fourth text finds 2 again.
    for (const char* text : {"é", "e\u0301", " é", "e\u0301"}) sheet.Cells.Set(0, column++, text);
    sheet.Save();

    EXPECT_EQ(SavedStrings(),
              stored + "<si><t>e\u0301</t></si><si><t xml:space='preserve'> é</t></si><extLst/>");
    EXPECT_EQ(SavedRows(),
              "<row r='1' spans='1:1'><c r='A1' t='s'><v>0</v></c><c r='B1' t='s'><v>2</v></c>"
              "<c r='C1' t='s'><v>3</v></c><c r='D1' t='s'><v>2</v></c></row>");
}

TEST_F(Setting, AnyTextComesBack) {
    // In "_x0041\1" the control character is escaped to _x0001_, whose first underscore would
    // complete an _x0041_ before it, so the text's own underscore needs escaping too. The s suffix
    // keeps what follows the NUL.
    const std::string texts[] = {" ",       "a\r\nb\t", "<&>]]>", "nul\0\x1b"s,
                                 "_x0041_", "_x0041\1", "_x0041", "\uFFFF😀"};
    auto sheet = Open("");
    for (int i = 0; i < std::ssize(texts); ++i) sheet.Cells.Set(i, 0, texts[i]);
    sheet.Save();

    const ExcelWorkSheet again(path);
    for (int i = 0; i < std::ssize(texts); ++i) EXPECT_EQ(again.Cells.Get(i, 0), texts[i]);
    EXPECT_THAT(SavedStrings(), HasSubstr("nul_x0000__x001B_"));
}

TEST_F(Setting, NewRowsAreNumberedOnFromTheStoredOnesInAnyOrder) {
    auto sheet = Open("<row r='2'/><row r='9'/>");
    // Rows 2 and 9 are positions 0 and 1, so position 5 is four past the last and becomes 9 + 4 =
    // 13. Position 3, set later, becomes 11 and has to be put in before it.
    sheet.Cells.Set(5, 1, "1");
    sheet.Save();
    sheet.Cells.Set(3, 0, "2");
    sheet.Save();

    EXPECT_EQ(sheet.GetLength(0), 6);
    EXPECT_EQ(sheet.Cells.Get(2, 0), std::nullopt);
    EXPECT_EQ(SavedRows(),
              "<row r='2'/><row r='9'/><row r='11' spans='1:1'><c r='A11'><v>2</v></c></row>"
              "<row r='13' spans='1:2'><c r='B13'><v>1</v></c></row>");
}

TEST_F(Setting, CellsStayInColumnOrderAndGetNoTwins) {
    // B1 has no readable value but still occupies its column, so it is reused and keeps its style.
    // The cell without a reference gives way to C1. E1 loses the empty s, vm and the inline
    // string, which belonged to the old value, but keeps its extLst. F1 must go before the extLst
    // of the row.
    auto sheet = Open(
        "<row r='1'><c r='B1' s='4' t='s'><v>-1</v></c><c><v>9</v></c>"
        "<c r='E1' s='' t='inlineStr' vm='1'><is><t>x</t></is><extLst/></c><extLst/></row>");
    for (const int column : {5, 0, 3, 1, 2, 4}) sheet.Cells.Set(0, column, std::to_string(column));
    sheet.Save();

    EXPECT_EQ(SavedRows(),
              "<row r='1'><c r='A1'><v>0</v></c><c r='B1' s='4'><v>1</v></c><c r='C1'><v>2</v></c>"
              "<c r='D1'><v>3</v></c><c r='E1'><v>4</v><extLst/></c><c r='F1'><v>5</v></c>"
              "<extLst/></row>");
}

TEST_F(Setting, ANewCellGetsStyleOneOnlyIfThereIsOne) {
    for (const auto& [formats, cell] :
         {std::pair("<xf/>"s, "<c r='A1'>"), {"<xf/><xf/>", "<c r='A1' s='1'>"}}) {
        // cellStyleXfs holds two formats in both cases as a decoy. Style 1 is the second format of
        // cellXfs, so only the count there matters.
        const std::string styles = "<styleSheet><cellStyleXfs><xf/><xf/></cellStyleXfs><cellXfs>" +
                                   formats + "</cellXfs></styleSheet>";
        auto sheet = Open("", "", {{"xl/styles.xml", styles}});
        sheet.Cells.Set(0, 0, "1");
        sheet.Save();
        EXPECT_THAT(SavedRows(), HasSubstr(cell));
    }
}

TEST_F(Setting, NewElementsTakeThePrefixOfTheirPart) {
    auto sheet =
        Open("", "",
             {{BareZip::SheetEntry,
               "<x:worksheet xmlns:x='u'><x:sheetData><x:row r='1'><x:c r='A1' t='s'>"
               "<x:v>0</x:v></x:c></x:row></x:sheetData></x:worksheet>"},
              {BareZip::StringsEntry, "<y:sst xmlns:y='u'><y:si><y:t>a</y:t></y:si></y:sst>"}});
    EXPECT_EQ(sheet.Cells.Get(0, 0), "a");
    sheet.Cells.Set(1, 0, "b");
    sheet.Save();

    EXPECT_THAT(Saved(BareZip::SheetEntry, "x:sheetData"),
                HasSubstr("<x:row r='2' spans='1:1'><x:c r='A2' t='s'><x:v>1</x:v></x:c></x:row>"));
    EXPECT_THAT(Saved(BareZip::StringsEntry, "y:sst"), HasSubstr("<y:si><y:t>b</y:t></y:si>"));
}

TEST_F(Setting, ARefusedSetChangesNothing) {
    // The stored row is one below the limit, so position 1 is row 1048576, the last one allowed,
    // and position 2 is refused. INT_MAX would overflow an int if it were added to a row number
    // before the check.
    const std::string rows = "<row r='1048575'/>";
    auto sheet = Open(rows, "<si/>");
    for (const auto& [i, j] :
         {std::pair(-1, 0), {0, -1}, {2, 0}, {1, MaxColumns}, {INT_MAX, INT_MAX}}) {
        EXPECT_THROW(sheet.Cells.Set(i, j, "a"), std::out_of_range) << i << ", " << j;
    }
    // The byte FF cannot occur in UTF-8, and the text must be refused before a row, cell or string
    // is made for it.
    EXPECT_THROW(sheet.Cells.Set(1, 0, "\xff"), std::invalid_argument);
    sheet.Save();
    EXPECT_EQ(SavedRows(), rows);
    EXPECT_EQ(SavedStrings(), "<si/>");
    // The last row and column are still allowed, so the refusals above do not start too early.
    EXPECT_NO_THROW(sheet.Cells.Set(1, MaxColumns - 1, "a"));
}

TEST_F(Setting, DeepNestingDoesNotExhaustTheStack) {
    std::string opening, closing;
    // At this depth a function that called itself once per level, whether to read, remove or free
    // the elements, would run out of stack.
    for (int depth = 0; depth < 300'000; ++depth) {
        opening += "<r>";
        closing += "</r>";
    }
    auto sheet = Open("<row r='1'><c r='A1' t='inlineStr'><is>" + opening + "<t>deep</t>" +
                      closing + "</is></c></row>");
    EXPECT_EQ(sheet.Cells.Get(0, 0), "deep");
    sheet.Cells.Set(0, 0, "1");
    EXPECT_EQ(sheet.Cells.Get(0, 0), "1");
}

TEST_F(Setting, ADerivedReaderAddsWholeRows) {
    // Re-exports two members of the base so that the test can use them as a deriving class would.
    struct Reader : XmlReadExcel {
        using XmlReadExcel::_sheetData;
        using XmlReadExcel::GetSharedValue;
    } reader;
    // Nothing has been parsed yet, so there is no workbook to save.
    EXPECT_THROW(reader.Save(path), WorkbookError);

    Write("<row r='4'/>");
    reader.Parse(path);
    reader._sheetData->AddRow(std::vector<std::string>{"a", "", "3", ""});
    reader.Save();

    EXPECT_THAT(reader._sheetData->GetAllData().at(1)->ToArray(),
                ElementsAre("a", std::nullopt, "3", std::nullopt));
    EXPECT_EQ(reader.GetSharedValue(0), "a");
    // Empty texts make no cells, so B5 and D5 are missing, though spans still counts all four
    // texts. The row is numbered on from 4.
    EXPECT_EQ(SavedRows(),
              "<row r='4'/><row r='5' spans='1:4'><c r='A5' t='s'><v>0</v></c>"
              "<c r='C5'><v>3</v></c></row>");
}

}  // namespace
