#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet1_collum_data.h"

namespace Brenlow::DIY {

// One row. Pointers to its cells are valid until it gains another.
class Sheet1RowData {
public:
    const int Row;  // its number as stored, which may be 0 or below; the first is 1
    int SpansMin = 1;
    int SpansMax = 0;  // 0 where the row has no "spans"

    // Reads a row's element. Throws WorkbookError if it has no number.
    Sheet1RowData(SheetContext& sheet, pugi::xml_node element);

    XmlElement Element() const { return _element; }

    // The cell count includes the missing cells before the last.
    int GetCollumnCount() const { return _collumCount; }
    const Sheet1CollumData* FindCell(int column) const;

    // By column, with null for a missing cell.
    std::vector<const Sheet1CollumData*> GetCollumDatas() const;
    std::vector<std::optional<std::string>> ToArray() const;

    // Fills the row up with missing cells until `column` exists.
    void Expand(int column);

    // Sets the cell at `column`; does nothing outside the row's cell count.
    void AddValue(std::string_view value, int column);

    // Sets the cells from column 0 on, passing over empty texts.
    void CreateData(std::span<const std::string> dataArray);

private:
    void ReadSpans(std::string_view spans);
    void ReadCells();
    void SortCells();
    std::size_t LowerBound(int column) const;

    SheetContext& _sheet;
    XmlElement _element;
    std::vector<Sheet1CollumData> _collums;  // in column order; a gap between cells costs nothing
    int _collumCount = 0;
};

}  // namespace Brenlow::DIY
