#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheet/xml_read_excel.h"

namespace Brenlow::DIY {

// The grid. A row is addressed by its position among the rows that the file stores, not by its
// number: if the file has only rows 2 and 7, they are positions 0 and 1. Column 0 is A.
// A negative index throws std::out_of_range.
class Cells : public XmlReadExcel {
public:
    explicit Cells(const std::string& excelPath);

    using XmlReadExcel::Parse;
    void Parse(const std::string& path) override;

    // Nothing where there is no cell. A formula reads as the result stored with it.
    std::optional<std::string> Get(int i, int j) const;

    // Grows the grid as needed. A 32-bit integer is stored as a number, all else as text. The cell
    // keeps its style and loses its formula. Changes nothing and throws std::out_of_range beyond
    // the format's last row or column, or std::invalid_argument if `value` is not UTF-8.
    void Set(int i, int j, std::string_view value);

    // Dimension 0 is the number of row positions, any other the cell count of the first row.
    int GetLength(int dimension) const;

private:
    Sheet1Data* _datas = nullptr;
};

}  // namespace Brenlow::DIY
