#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sheet/sheet1_row_data.h"
#include "sheet/sheet_context.h"

namespace Brenlow::DIY {

// The rows of a sheet by position: first those that the file stores, then those added since.
// Growing beyond the format's last row or column throws std::out_of_range and changes nothing.
class Sheet1Data {
public:
    // Throws WorkbookError if the document is no worksheet.
    Sheet1Data(XmlPart& document, Sheet1SharedData& shareData, std::string newCellStyle);

    Sheet1Data(const Sheet1Data&) = delete;
    Sheet1Data& operator=(const Sheet1Data&) = delete;

    // A position that was passed over when the sheet grew is a gap, and null.
    const std::vector<std::unique_ptr<Sheet1RowData>>& GetAllData() const { return _rowDataArray; }
    const Sheet1RowData* FindRow(int i) const;

    // Grows the sheet until position `i` is a row that has column `j`.
    Sheet1RowData& Expand(int i, int j);

    // Appends a row with one position a text. An empty text leaves a missing cell.
    void AddRow(std::span<const std::string> dataArray);

    // The worksheet, ready to be saved.
    const XmlPart& ToXmlDocument();

    const std::set<CellReference>& LostFormulas() const { return _sheet.formulas.Lost(); }

private:
    Sheet1RowData& RowFor(std::size_t position, std::size_t cellCount);

    XmlElement _rowRoot;
    SheetContext _sheet;
    std::vector<std::unique_ptr<Sheet1RowData>> _rowDataArray;
    std::size_t _storedCount = 0;
    int _lastStoredNumber = 0;
};

}  // namespace Brenlow::DIY
