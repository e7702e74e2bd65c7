#pragma once

// The first worksheet of an .xlsx workbook, as a grid of texts.
//
//     Brenlow::DIY::ExcelWorkSheet sheet(path);
//     std::optional<std::string> text = sheet.Cells.Get(row, column);
//     sheet.Cells.Set(row, column, "text");
//     sheet.Save();
//
// A workbook holds far more than this reader understands, so it never rebuilds one. The XML that
// was read stays the only copy of the data, the rows and cells of the model are an index into it,
// and setting a cell edits that cell's element in place. What the caller left alone is therefore
// saved as it was read. docs/formats/workbook.md has the details.
//
// Every call blocks on the caller's thread. Instances share nothing.

#include <string>

#include "sheet/cells.h"
#include "sheet/workbook_error.h"

namespace Brenlow::DIY {

class ExcelWorkSheet {
public:
    DIY::Cells Cells;

    // Throws WorkbookError if the file cannot be read.
    explicit ExcelWorkSheet(const std::string& excelPath) : Cells(excelPath) {}

    int GetLength(int dimension) const { return Cells.GetLength(dimension); }
    void Save() { Cells.Save(); }

    // A sample of use: changes a few cells of "xxxx.xlsx" in the working folder.
    static void Test();
};

}  // namespace Brenlow::DIY
