// Opening a large workbook, which resolves the text of every cell, against only inflating and
// parsing it.

#include "sheet/excel_work_sheet.h"
#include "support/large_workbook.h"
#include "support/ratio.h"

int main() {
    const Bench::LargeWorkbook workbook;
    const Bench::Timings timings = Bench::Compare(
        9,
        [&] {
            const Brenlow::DIY::ExcelWorkSheet sheet(workbook.path);
            benchmark::DoNotOptimize(sheet.Cells.Get(workbook.Rows - 1, 0).value());
        },
        [&] { const Bench::BareWorkbook bare(workbook.path); });
    Bench::Report("sheet_read", timings, "times bare inflating and parsing of 1,000,000 cells");
}
