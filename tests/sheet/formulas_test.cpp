/*
 * Checks what setting a cell does to the formulas around it. The cell loses its own formula, a
 * shared group loses its formula when the cell holding the text is set, and the calculation chain
 * drops the links of cells that no longer calculate. The tests build a workbook with
 * OpenWithChain, set cells, save, and compare the saved rows and chain.
 */
#include "sheet/workbook_fixture.h"

namespace {

using namespace Brenlow::DIY;

class FormulaCells : public WorkbookFixture {
protected:
    const std::string chain = "xl/calcChain.xml";
    const std::string relationships = "xl/_rels/workbook.xml.rels";
    const std::string sheetLink = "<Relationship Id='a' Target='/xl/worksheets/sheet1.xml'/>";

    // A1 shares its formula with B1 and C1, and D1 has its own. The sheet's id is 7.
    ExcelWorkSheet OpenWithChain(const std::string& links) const {
        // The sheet with id 1 is listed first as a decoy: this sheet's id must be found through
        // relationship a, not by its place in the list.
        return Open(
            "<row r='1'><c r='A1'><f t='shared' ref='A1:C1' si='0'>A2</f><v>1</v></c>"
            "<c r='B1'><f t='shared' si='0'/><v>2</v></c>"
            "<c r='C1' t='str'><f t='shared' si='0'/><v>c</v></c>"
            "<c r='D1'><f t='shared' ref='D1' si='1'>1+3</f><v>4</v></c></row>",
            "",
            {{chain, "<calcChain>" + links + "</calcChain>"},
             {"xl/workbook.xml",
              "<workbook><sheets><sheet sheetId='1' r:id='b'/><sheet sheetId='7' r:id='a'/>"
              "</sheets></workbook>"},
             {relationships, "<Relationships>" + sheetLink +
                                 "<Relationship Id='c' Target='calcChain.xml'/></Relationships>"},
             {"[Content_Types].xml",
              "<Types><Default/><Override PartName='/xl/calcChain.xml'/></Types>"}});
    }
};

TEST_F(FormulaCells, TheHolderOfASharedFormulaTakesItFromItsGroup) {
    auto sheet =
        OpenWithChain("<c r='A1' i='1'/><c r='A1' i='7'/><c r='B1'/><c r='D1'/><c r='C1'/>");
    // B1 and C1 hold only the group's number, so without A1's text their formulas would refer to
    // nothing; they keep their last values.
    sheet.Cells.Set(0, 0, "9");
    sheet.Save();

    EXPECT_EQ(sheet.Cells.Get(0, 2), "c");
    EXPECT_EQ(
        SavedRows(),
        "<row r='1'><c r='A1'><v>9</v></c><c r='B1'><v>2</v></c><c r='C1' t='str'><v>c</v></c>"
        "<c r='D1'><f t='shared' ref='D1' si='1'>1+3</f><v>4</v></c></row>");
    // A link without i takes that of the link before it, so B1, D1 and C1 belong to sheet 7. Once
    // the A1 that stated the 7 goes, D1 has to state it, or it would fall to sheet 1.
    EXPECT_EQ(Saved(chain, "calcChain"), "<c r='A1' i='1'/><c r='D1' i='7'/>");
}

TEST_F(FormulaCells, AnyOtherMemberLeavesAlone) {
    auto sheet = OpenWithChain("<c r='A1' i='7'/><c r='B1'/><c r='C1'/>");
    std::string expected = SavedRows();
    const std::string old = "<f t='shared' si='0'/><v>2</v>";
    expected.replace(expected.find(old), old.size(), "<v>9</v>");

    sheet.Cells.Set(0, 1, "9");
    sheet.Save();
    EXPECT_EQ(SavedRows(), expected);
    // C1 needs no i of its own here, since A1 before it still carries the 7.
    EXPECT_EQ(Saved(chain, "calcChain"), "<c r='A1' i='7'/><c r='C1'/>");
}

TEST_F(FormulaCells, TheChainIsUntouchedUntilNeededAndGoesWithItsLastLink) {
    auto sheet = OpenWithChain("<c r='D1' i='7' />");
    sheet.Cells.Set(0, 4, "9");
    sheet.Save();
    // The blank before the closing slash would be lost if the part were parsed and written out
    // again, so it shows a plain copy.
    EXPECT_EQ(BareZip::Read(path).at(chain), "<calcChain><c r='D1' i='7' /></calcChain>");

    sheet.Cells.Set(0, 3, "9");
    // The second save starts from a file that has already lost the part.
    for (int time = 0; time < 2; ++time) {
        sheet.Save();
        EXPECT_FALSE(BareZip::Read(path).contains(chain));
        EXPECT_EQ(Saved(relationships, "Relationships"), sheetLink);
        EXPECT_EQ(Saved("[Content_Types].xml", "Types"), "<Default/>");
    }
}

}  // namespace
