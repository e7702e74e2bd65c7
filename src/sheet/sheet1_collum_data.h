#pragma once

#include <optional>
#include <string_view>

#include "sheet/cell_reference.h"
#include "sheet/package/xml_fwd.h"

namespace Brenlow::DIY {

struct SheetContext;

// One cell: a small handle on its element, since a sheet may have millions. The texts it returns
// are valid until the cell is set.
class Sheet1CollumData {
public:
    int Row = 0;  // the number in its reference

    // Nothing for an element whose reference is no place on a sheet. One that has no reference at
    // all reads as missing, but stands at `implied` for other programs.
    static std::optional<Sheet1CollumData> Parse(SheetContext& sheet, pugi::xml_node element,
                                                 CellReference implied);

    // A cell at `place` that has no text yet.
    Sheet1CollumData(XmlElement element, CellReference place)
        : Row(place.row), _collum(place.column), _element(element) {}

    int GetCollumNum() const { return _collum; }
    XmlElement Element() const { return _element; }

    // An element that cannot be read still holds its place, so that setting it makes no twin.
    bool IsMissing() const { return _shareValue.data() == nullptr; }

    std::string_view ShareValue() const { return _shareValue; }  // the text the caller sees
    std::string_view Position() const;                           // the reference, such as "B3"
    std::string_view AttrS() const;                              // the style index; empty for none
    std::string_view value() const;  // as stored: a literal or a shared string's index
    bool IsInt() const;              // stored literally, not as a shared string

    void Set(SheetContext& sheet, std::string_view text);

private:
    int _collum = 0;
    XmlElement _element;
    std::string_view _shareValue;
};

}  // namespace Brenlow::DIY
