/*
 * Gives access by row position and column to the model that XmlReadExcel parses and owns. Reads
 * look cells up without creating them, while writes expand the grid first.
 */
#include "sheet/cells.h"

#include <stdexcept>

#include "sheet/cell_text.h"
#include "sheet/sheet1_data.h"

namespace Brenlow::DIY {
namespace {

void RequireNotNegative(int i, int j) {
    if (i >= 0 && j >= 0) return;
    throw std::out_of_range("Negative cell index (" + std::to_string(i) + ", " + std::to_string(j) +
                            ")");
}

}  // namespace

Cells::Cells(const std::string& excelPath) {
    Cells::Parse(excelPath);
}

void Cells::Parse(const std::string& path) {
    XmlReadExcel::Parse(path);
    // This pointer is borrowed, so it has to be taken again after each parse.
    _datas = _sheetData.get();
}

std::optional<std::string> Cells::Get(int i, int j) const {
    RequireNotNegative(i, j);
    const Sheet1RowData* row = _datas->FindRow(i);
    const Sheet1CollumData* cell = row ? row->FindCell(j) : nullptr;
    if (!cell) return std::nullopt;
    return std::string(cell->ShareValue());
}

void Cells::Set(int i, int j, std::string_view value) {
    // Both checks come before Expand, so that a refused index or text leaves the grid as it was.
    RequireNotNegative(i, j);
    RequireUtf8(value);
    _datas->Expand(i, j).AddValue(value, j);
}

int Cells::GetLength(int dimension) const {
    if (dimension == 0) return static_cast<int>(_datas->GetAllData().size());
    // Other rows may be longer or shorter than this one.
    const Sheet1RowData* first = _datas->FindRow(0);
    return first ? first->GetCollumnCount() : 0;
}

}  // namespace Brenlow::DIY
