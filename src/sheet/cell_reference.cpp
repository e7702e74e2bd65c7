/*
 * Converts between a cell's name and its row and column. Letters are digits from 1 to 26 in base
 * 26, as none stands for zero.
 */
#include "sheet/cell_reference.h"

namespace Brenlow::DIY {

constexpr int LetterCount = 26;

std::optional<CellReference> CellReference::Parse(std::string_view text) {
    CellReference place;
    bool hasDigits = false;
    bool endsInLetter = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            hasDigits = true;
            place.row = place.row * 10 + (c - '0');
        } else {
            endsInLetter = c >= 'A' && c <= 'Z';
            place.column = place.column * LetterCount + (endsInLetter ? c - 'A' + 1 : 0);
        }
        // Checked at each character, so that a long text cannot overflow the int. The column still
        // counts from 1 here, so 16384 passes.
        if (place.row > MaxRows || place.column > MaxColumns) return std::nullopt;
    }
    // "AB" gives 1 * 26 + 2 = 28, which is column 27 counted from 0.
    if (endsInLetter) --place.column;
    if (!hasDigits || place.column >= MaxColumns) return std::nullopt;
    return place;
}

std::string CellReference::ToString() const {
    return CreateCollumWord(column) + std::to_string(row);
}

std::string CreateCollumWord(int column) {
    std::string word;
    // 27 gives B, then 27 / 26 - 1 = 0 gives A in front of it, and -1 ends the loop.
    for (; column >= 0; column = column / LetterCount - 1) {
        word.insert(word.begin(), static_cast<char>('A' + column % LetterCount));
    }
    return word;
}

}  // namespace Brenlow::DIY
