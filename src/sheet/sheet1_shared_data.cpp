#include "sheet/sheet1_shared_data.h"

#include <bit>

#include "sheet/cell_text.h"
#include "sheet/package/xml_part.h"
#include "sheet/string_item.h"

namespace Brenlow::DIY {

constexpr int FreeSlot = -1;

Sheet1SharedData::Sheet1SharedData(XmlPart& document) : _document(document) {
    const pugi::xml_node root = document.Root();
    Walk(root, [&](pugi::xml_node node) {
        if (IsNamed(node, "si")) {
            _valueArray.push_back(ReadStringItem(document, node));
            _extensions = nullptr;
            return Step::Over;
        }
        if (IsNamed(node, "extLst") && node.parent() == root) _extensions = node.internal_object();
        return Step::Into;
    });
}

std::string_view Sheet1SharedData::GetValue(int index) const {
    return index >= 0 && index < std::ssize(_valueArray) ? _valueArray[index] : "";
}

int Sheet1SharedData::AddValue(std::string_view value) {
    if (_valueArray.size() >= _slots.size() / 2) Reindex();
    int& index = SlotOf(value);
    if (index != FreeSlot) return index;

    RequireUtf8(value);
    const pugi::xml_node item =
        _document.Insert(_document.Root(), "si", pugi::xml_node(_extensions));
    WriteStringItem(_document, item, value);
    _valueArray.push_back(ReadStringItem(_document, item));
    index = static_cast<int>(_valueArray.size()) - 1;
    return index;
}

// Leaves more than half of the slots free, which keeps the searches short.
void Sheet1SharedData::Reindex() {
    _slots.assign(std::bit_ceil(2 * (_valueArray.size() + 1)), FreeSlot);
    // Backwards, so that the first of equal entries wins.
    for (int index = static_cast<int>(_valueArray.size()) - 1; index >= 0; --index) {
        SlotOf(_valueArray[index]) = index;
    }
}

// The slot that holds `value`, or else the free one where it belongs.
int& Sheet1SharedData::SlotOf(std::string_view value) {
    for (std::size_t at = std::hash<std::string_view>()(value);; ++at) {
        int& slot = _slots[at & (_slots.size() - 1)];
        if (slot == FreeSlot || _valueArray[slot] == value) return slot;
    }
}

}  // namespace Brenlow::DIY
