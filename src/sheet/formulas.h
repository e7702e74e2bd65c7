#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sheet/cell_reference.h"
#include "sheet/package/xml_fwd.h"

namespace Brenlow::DIY {

// Takes formulas out of a sheet's cells without leaving any that depend on what is gone.
//
// A shared formula is written out in one cell only, and the rest of its group just name it. When
// that cell loses it, so must they. Any other member can leave the group alone.
class Formulas {
public:
    explicit Formulas(XmlElement rowRoot) : _rowRoot(rowRoot) {}

    // Does nothing to a cell without a formula. Stored results stay.
    void Remove(pugi::xml_node cell);

    // Every cell that has lost its formula since the sheet was read.
    const std::set<CellReference>& Lost() const { return _lost; }

private:
    using Groups = std::map<std::string, std::vector<XmlElement>>;

    Groups FindGroups() const;
    void RemoveFromCell(pugi::xml_node cell);

    XmlElement _rowRoot;
    std::optional<Groups> _groups;  // found when first needed
    std::set<CellReference> _lost;
};

}  // namespace Brenlow::DIY
