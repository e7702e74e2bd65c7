#pragma once

#include <set>
#include <string_view>

#include "sheet/cell_reference.h"
#include "sheet/package/zip_archive.h"

namespace Brenlow::DIY {

// The calculation chain lists a workbook's formula cells, and one that lists a cell without a
// formula makes the workbook damaged. Returns the changes that take `cells` of the worksheet
// `sheetEntry` out of it: none if it does not list them.
EntryChanges LeaveCalculationChain(const ZipReader& archive, std::string_view sheetEntry,
                                   const std::set<CellReference>& cells);

}  // namespace Brenlow::DIY
