/*
 * Shows the order of use: open, read, set, then save. Setting position (10, 10) shows that a write
 * may grow the grid.
 */
#include "sheet/excel_work_sheet.h"

namespace Brenlow::DIY {

void ExcelWorkSheet::Test() {
    ExcelWorkSheet sheet("xxxx.xlsx");
    [[maybe_unused]] const std::optional<std::string> texts[] = {
        sheet.Cells.Get(0, 0), sheet.Cells.Get(1, 1), sheet.Cells.Get(1, 2)};

    sheet.Cells.Set(0, 0, "test1");
    sheet.Cells.Set(0, 1, "1");
    sheet.Cells.Set(1, 1, "2");
    sheet.Cells.Set(10, 10, "1");
    sheet.Save();
}

}  // namespace Brenlow::DIY
