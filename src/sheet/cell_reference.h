#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Brenlow::DIY {

// The size of a sheet, as the file format limits it.
inline constexpr int MaxRows = 1'048'576;
inline constexpr int MaxColumns = 16'384;

// A cell's place, which the file writes as "B3".
struct CellReference {
    int row = 0;     // the first is 1
    int column = 0;  // the first is 0

    // Nothing for a text without digits, or a place beyond the last row or column.
    static std::optional<CellReference> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const CellReference&) const = default;
    std::strong_ordering operator<=>(const CellReference&) const = default;
};

// 0 is "A", 25 is "Z", 26 is "AA".
std::string CreateCollumWord(int column);

}  // namespace Brenlow::DIY
