// Reading a large workbook, setting one cell and saving, against only inflating, parsing, writing
// and deflating it. Also shows how the time to set new texts grows with their number.

#include "sheet/excel_work_sheet.h"
#include "support/large_workbook.h"
#include "support/ratio.h"

namespace {

using Brenlow::DIY::ExcelWorkSheet;

struct Appender : pugi::xml_writer {
    std::string& xml;

    explicit Appender(std::string& target) : xml(target) {}
    void write(const void* data, std::size_t size) override {
        xml.append(static_cast<const char*>(data), size);
    }
};

void SaveBare(const Bench::LargeWorkbook& workbook) {
    const Bench::BareWorkbook bare(workbook.path);
    BareZip::Entries entries;
    for (const auto& [name, part] : bare.parts) {
        Appender appender(entries[name]);
        appender.xml.reserve(2 * part.size);
        part.document.save(appender, "", pugi::format_raw);
    }
    BareZip::Write(workbook.copyPath, entries);
}

// Fills an empty sheet from the bottom up, the order that would punish any search.
void SetNewTexts(const std::string& path, int count) {
    ExcelWorkSheet sheet(path);
    for (int row = count - 1; row >= 0; --row)
        sheet.Cells.Set(row, 0, "text " + std::to_string(row));
}

double GrowthOfSetting(const std::string& path) {
    BareZip::Write(path, {{BareZip::SheetEntry, "<worksheet><sheetData/></worksheet>"},
                          {BareZip::StringsEntry, "<sst/>"}});
    return Bench::Compare(
               5, [&] { SetNewTexts(path, 100'000); }, [&] { SetNewTexts(path, 50'000); })
        .Ratio();
}

}  // namespace

int main() {
    const Bench::LargeWorkbook workbook;
    const Bench::Timings timings = Bench::Compare(
        3,
        [&] {
            ExcelWorkSheet sheet(workbook.path);
            sheet.Cells.Set(workbook.Rows / 2, 1, "a new text");
            sheet.Cells.Save(workbook.copyPath);
        },
        [&] { SaveBare(workbook); });

    char words[160];
    std::snprintf(words, sizeof words,
                  "times a bare round trip of 1,000,000 cells (setting 100,000 new texts takes "
                  "%.1f times as long as 50,000)",
                  GrowthOfSetting(workbook.copyPath));
    Bench::Report("sheet_save", timings, words);
}
