// Reads a workbook, sets some cells and saves it: whatever was accepted must read back the same.
// An input is an archive if it starts with "PK", and otherwise its parts, with '|' between them.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "sheet/bare_zip.h"
#include "sheet/excel_work_sheet.h"

namespace {

using namespace Brenlow::DIY;

constexpr int Corner = 4;  // the rows and columns that are looked at

void WriteWorkbook(const std::string& path, const std::string& input) {
    if (input.starts_with("PK")) {
        std::ofstream(path, std::ios::binary) << input;
        return;
    }
    BareZip::Entries entries;
    std::istringstream parts(input);
    for (const char* name :
         {XmlReadExcel::ENTRY_SHEET, XmlReadExcel::ENTRY_DATA, "xl/calcChain.xml",
          "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml"}) {
        if (std::string part; std::getline(parts, part, '|')) entries[name] = part;
    }
    entries["[Content_Types].xml"] = "<Types/>";
    BareZip::Write(path, entries);
}

std::vector<std::optional<std::string>> Texts(const ExcelWorkSheet& sheet) {
    std::vector<std::optional<std::string>> texts;
    for (int at = 0; at < Corner * Corner; ++at)
        texts.push_back(sheet.Cells.Get(at / Corner, at % Corner));
    return texts;
}

// Nothing if the workbook is refused in a way that callers are told to expect.
std::optional<std::vector<std::optional<std::string>>> Edit(const std::string& path,
                                                            const std::string& text) {
    try {
        ExcelWorkSheet sheet(path);
        for (int i = 0; i < Corner; ++i) {
            sheet.Cells.Set(i, i, text);
            if (sheet.Cells.Get(i, i) != text) std::abort();
        }
        sheet.Save();
        return Texts(sheet);
    } catch (const WorkbookError&) {
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = std::filesystem::temp_directory_path() /
                                    ("quenmar-fuzz-" + std::to_string(getpid()) + ".xlsx");
    const std::string input(reinterpret_cast<const char*>(data), size);
    WriteWorkbook(path, input);

    const std::string text = input.starts_with("PK") ? "text" : input.substr(input.rfind('|') + 1);
    if (const auto before = Edit(path, text)) {
        const auto after = Texts(ExcelWorkSheet(path));
        for (std::size_t at = 0; at < after.size(); ++at) {
            // An index that pointed just past the table now names the string that was added.
            const bool dangled = before->at(at) == "" && after[at] == text;
            if (after[at] != before->at(at) && !dangled) std::abort();
        }
    }
    std::filesystem::remove(path);
    return 0;
}
