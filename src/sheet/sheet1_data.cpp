/*
 * Keeps a sheet's rows by position and makes new ones on demand. The constructor wraps the stored
 * rows; after that Expand and AddRow both go through RowFor, which works out a row's number,
 * checks the limits and only then changes anything. Positions skipped on the way stay null. New
 * row elements go to the end of the sheet as they are made, so ToXmlDocument has to put them in
 * order before saving.
 */
#include "sheet/sheet1_data.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "sheet/cell_text.h"
#include "sheet/package/xml_part.h"

namespace Brenlow::DIY {
namespace {

void RequireWithin(std::int64_t number, std::int64_t last, const std::string& what) {
    if (number <= last) return;
    throw std::out_of_range("A sheet has only " + std::to_string(last) + " " + what);
}

}  // namespace

Sheet1Data::Sheet1Data(XmlPart& document, Sheet1SharedData& shareData, std::string newCellStyle)
    : _rowRoot(Child(document.Root(), "sheetData").internal_object()),
      _sheet{document, shareData, std::move(newCellStyle), Formulas(_rowRoot)} {
    if (!_rowRoot) document.Fail("there is no sheetData element");

    for (auto row = Child(pugi::xml_node(_rowRoot), "row"); row; row = NextSibling(row, "row")) {
        _rowDataArray.push_back(std::make_unique<Sheet1RowData>(_sheet, row));
        // Row numbers need not follow positions, so new rows count on from the highest one stored,
        // or from 0 if there is none.
        _lastStoredNumber = std::max(_lastStoredNumber, _rowDataArray.back()->Row);
    }
    _storedCount = _rowDataArray.size();
}

const Sheet1RowData* Sheet1Data::FindRow(int i) const {
    return i >= 0 && i < std::ssize(_rowDataArray) ? _rowDataArray[i].get() : nullptr;
}

Sheet1RowData& Sheet1Data::Expand(int i, int j) {
    if (i < 0 || j < 0) throw std::out_of_range("A sheet cannot grow to a negative index");
    // Widened before adding 1, so that the largest int does not overflow.
    Sheet1RowData& row = RowFor(i, static_cast<std::size_t>(j) + 1);
    row.Expand(j);
    return row;
}

void Sheet1Data::AddRow(std::span<const std::string> dataArray) {
    // Checked before RowFor, so that a text refused here leaves no half-filled row behind.
    for (const std::string& text : dataArray) RequireUtf8(text);
    RowFor(_rowDataArray.size(), dataArray.size()).CreateData(dataArray);
}

// With three stored rows, the highest numbered 10, position 3 becomes row 11 and position 5 row
// 13.
Sheet1RowData& Sheet1Data::RowFor(std::size_t position, std::size_t cellCount) {
    // A stored row keeps its number, which may be 0 or below. A new cell's reference would carry
    // a negative one as a sign, which reads back as another column.
    const std::int64_t number =
        position < _storedCount
            ? _rowDataArray[position]->Row
            : _lastStoredNumber + static_cast<std::int64_t>(position - _storedCount) + 1;
    if (number < 0)
        throw std::out_of_range("A row numbered " + std::to_string(number) + " takes no cells");
    RequireWithin(number, MaxRows, "rows");
    RequireWithin(static_cast<std::int64_t>(cellCount), MaxColumns, "columns");

    if (position >= _rowDataArray.size()) _rowDataArray.resize(position + 1);
    auto& row = _rowDataArray[position];
    // Only an added position can be null here. "r" must be set before the row object is made, as
    // its constructor reads the number from it.
    if (!row) {
        const pugi::xml_node element = _sheet.document.Insert(pugi::xml_node(_rowRoot), "row");
        SetAttribute(element, "r", std::to_string(number));
        if (cellCount > 0) SetAttribute(element, "spans", "1:" + std::to_string(cellCount));
        row = std::make_unique<Sheet1RowData>(_sheet, element);
    }
    return *row;
}

const XmlPart& Sheet1Data::ToXmlDocument() {
    // New rows were appended as they came. Ordering them once here spares each a search through
    // the gaps for its neighbour.
    pugi::xml_node rowRoot(_rowRoot);
    for (const auto& row : std::span(_rowDataArray).subspan(_storedCount)) {
        // Moving each added row to the end in turn leaves them in position order: rows made at
        // positions 5 and then 3 come out as 3, 5. Doing it again changes nothing.
        if (row) rowRoot.append_move(pugi::xml_node(row->Element()));
    }
    return _sheet.document;
}

}  // namespace Brenlow::DIY
