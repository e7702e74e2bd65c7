/*
 * Erases a cell's formula and notes the cell's place; if the formula is one a shared group depends
 * on, the whole group loses theirs, found by a single scan of the rows that is kept for later
 * removals.
 */
#include "sheet/formulas.h"

#include "sheet/package/xml_part.h"

namespace Brenlow::DIY {
namespace {

bool IsShared(pugi::xml_node formula) {
    return Attribute(formula, "t") == "shared";
}

}  // namespace

void Formulas::Remove(pugi::xml_node cell) {
    const pugi::xml_node formula = Child(cell, "f");
    if (IsShared(formula) && formula.attribute("ref")) {
        if (!_groups) _groups = FindGroups();
        if (const auto group = _groups->extract(std::string(Attribute(formula, "si")))) {
            for (XmlElement member : group.mapped()) RemoveFromCell(pugi::xml_node(member));
        }
    }
    // A cell that took its group along was itself in it, so this finds nothing left to do.
    RemoveFromCell(cell);
}

Formulas::Groups Formulas::FindGroups() const {
    Groups groups;
    for (const pugi::xml_node row : pugi::xml_node(_rowRoot)) {
        for (const pugi::xml_node cell : row) {
            const pugi::xml_node formula = Child(cell, "f");
            if (!IsShared(formula)) continue;
            groups[std::string(Attribute(formula, "si"))].push_back(cell.internal_object());
        }
    }
    return groups;
}

void Formulas::RemoveFromCell(pugi::xml_node cell) {
    const pugi::xml_node formula = Child(cell, "f");
    // A kept group may still list a member that lost its formula alone earlier.
    if (!formula) return;
    Erase(formula);
    if (const auto place = CellReference::Parse(Attribute(cell, "r"))) _lost.insert(*place);
}

}  // namespace Brenlow::DIY
