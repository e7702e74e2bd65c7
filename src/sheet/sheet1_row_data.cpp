/*
 * Holds one row's cells as a vector sorted by column, with at most one cell a column, which lets
 * LowerBound search by halves. ReadCells builds it from the row's elements and calls SortCells
 * only if they were out of order or doubled. Cells that cannot be read stay in the vector but are
 * hidden from FindCell and GetCollumDatas, so that AddValue can reuse their elements. The column
 * count is kept apart from the cells and grows only through Expand, which must come before
 * AddValue for a new column.
 */
#include "sheet/sheet1_row_data.h"

#include <algorithm>

#include "sheet/cell_text.h"
#include "sheet/package/xml_part.h"
#include "sheet/sheet_context.h"

namespace Brenlow::DIY {
namespace {

// Whatever integer "r" holds, 0 and below included: only a row without a number cannot be read.
int ReadNumber(const XmlPart& document, pugi::xml_node row) {
    const std::string_view text = Attribute(row, "r");
    const auto number = ParseInt32(text);
    if (number) return *number;

    // Digits that do not fit an int, such as "99999999999", give a number past the last row. The
    // row then keeps its position, but the constructor reads no cells for it.
    const bool tooLarge =
        !number && !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    if (!tooLarge) document.Fail("a row has no number");
    return MaxRows + 1;
}

}  // namespace

Sheet1RowData::Sheet1RowData(SheetContext& sheet, pugi::xml_node element)
    : Row(ReadNumber(sheet.document, element)), _sheet(sheet), _element(element.internal_object()) {
    ReadSpans(Attribute(element, "spans"));
    if (Row <= MaxRows) ReadCells();
}

void Sheet1RowData::ReadSpans(std::string_view spans) {
    // Only a hint, which may also be a list such as "1:3 7:9".
    const std::size_t colon = spans.find(':');
    if (colon == spans.npos) return;
    // "1:3 7:9" gives 1 from before the first colon and 9 from after the last. A part that is no
    // number leaves its default.
    SpansMin = ParseInt32(spans.substr(0, colon)).value_or(SpansMin);
    SpansMax = ParseInt32(spans.substr(spans.rfind(':') + 1)).value_or(SpansMax);
}

void Sheet1RowData::ReadCells() {
    // Spares most rows all growing, at little cost where the hint is absent or lies.
    constexpr int MostCellsOnTrust = 16;
    _collums.reserve(std::clamp(SpansMax, 0, MostCellsOnTrust));

    bool inOrder = true;
    int nextColumn = 0;
    for (auto node = Child(pugi::xml_node(_element), "c"); node; node = NextSibling(node, "c")) {
        // A cell without a reference is taken to stand right after the one before it, or in column
        // 0 if it is the first.
        const auto cell = Sheet1CollumData::Parse(_sheet, node, {Row, nextColumn});
        if (!cell) continue;
        // A column below `nextColumn` is either a step back or a second cell for the same column.
        inOrder = inOrder && cell->GetCollumNum() >= nextColumn;
        nextColumn = cell->GetCollumNum() + 1;
        // GetCollumDatas indexes by column, so each readable cell has to be within the count.
        if (!cell->IsMissing()) Expand(cell->GetCollumNum());
        _collums.push_back(*cell);
    }
    if (!inOrder) SortCells();
}

// Of several cells in one column, the last that can be read stays.
void Sheet1RowData::SortCells() {
    // Reversing puts later cells first, and the stable sort keeps that order among equals while
    // moving missing ones behind. A column with "a", "b" and then a missing cell becomes "b", "a",
    // missing, and unique keeps "b". The elements of the others stay in the document.
    std::reverse(_collums.begin(), _collums.end());
    std::stable_sort(_collums.begin(), _collums.end(), [](const auto& a, const auto& b) {
        return std::pair(a.GetCollumNum(), a.IsMissing()) <
               std::pair(b.GetCollumNum(), b.IsMissing());
    });
    const auto twins = [](const auto& a, const auto& b) {
        return a.GetCollumNum() == b.GetCollumNum();
    };
    _collums.erase(std::unique(_collums.begin(), _collums.end(), twins), _collums.end());
}

// For columns 0, 2 and 5, a search for 3 gives index 2; past the last column it gives the size.
std::size_t Sheet1RowData::LowerBound(int column) const {
    const auto isBefore = [column](const auto& cell) { return cell.GetCollumNum() < column; };
    return std::partition_point(_collums.begin(), _collums.end(), isBefore) - _collums.begin();
}

const Sheet1CollumData* Sheet1RowData::FindCell(int column) const {
    const std::size_t at = LowerBound(column);
    if (at == _collums.size()) return nullptr;
    const Sheet1CollumData& cell = _collums[at];
    return cell.GetCollumNum() == column && !cell.IsMissing() ? &cell : nullptr;
}

std::vector<const Sheet1CollumData*> Sheet1RowData::GetCollumDatas() const {
    std::vector<const Sheet1CollumData*> cells(_collumCount);
    for (const Sheet1CollumData& cell : _collums) {
        if (!cell.IsMissing()) cells[cell.GetCollumNum()] = &cell;
    }
    return cells;
}

std::vector<std::optional<std::string>> Sheet1RowData::ToArray() const {
    std::vector<std::optional<std::string>> texts;
    for (const Sheet1CollumData* cell : GetCollumDatas()) {
        texts.emplace_back();
        // A position without a cell stays nullopt, which differs from a cell whose text is empty.
        if (cell) texts.back() = cell->ShareValue();
    }
    return texts;
}

void Sheet1RowData::Expand(int column) {
    // Limited before 1 is added, so no column can overflow. The count never shrinks.
    _collumCount = std::max(_collumCount, std::min(column, MaxColumns - 1) + 1);
}

void Sheet1RowData::AddValue(std::string_view value, int column) {
    if (column < 0 || column >= _collumCount) return;
    RequireUtf8(value);

    auto cell = _collums.begin() + LowerBound(column);
    // A missing cell in this column also counts as found, so its element is set instead of getting
    // a twin.
    if (cell == _collums.end() || cell->GetCollumNum() != column) {
        const pugi::xml_node row(_element);
        // Null when the cell before is the row's last node, in which case Insert appends.
        const pugi::xml_node next = cell == _collums.begin()
                                        ? row.first_child()
                                        : pugi::xml_node(std::prev(cell)->Element()).next_sibling();
        const pugi::xml_node element = _sheet.document.Insert(row, "c", next);
        const CellReference place = {Row, column};
        SetAttribute(element, "r", place.ToString());
        SetAttribute(element, "s", _sheet.newCellStyle);
        // The insertion may move the whole vector, so the old iterator is replaced, and cell
        // pointers handed out earlier no longer hold.
        cell = _collums.emplace(cell, element.internal_object(), place);
    }
    cell->Set(_sheet, value);
}

void Sheet1RowData::CreateData(std::span<const std::string> dataArray) {
    for (int column = 0; column < std::ssize(dataArray); ++column) {
        // Done for empty texts too: "a" followed by two empty texts makes three positions but only
        // one element.
        Expand(column);
        if (!dataArray[column].empty()) AddValue(dataArray[column], column);
    }
}

}  // namespace Brenlow::DIY
