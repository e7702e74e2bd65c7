#include "sheet/calculation_chain.h"

#include <filesystem>

#include "sheet/package/xml_part.h"

namespace Brenlow::DIY {
namespace {

constexpr const char* ChainEntry = "xl/calcChain.xml";
constexpr const char* WorkbookEntry = "xl/workbook.xml";
constexpr const char* RelationshipsEntry = "xl/_rels/workbook.xml.rels";
constexpr const char* ContentTypesEntry = "[Content_Types].xml";

// The child of a list whose `attribute` names `entry`, from the archive's root or from "xl".
pugi::xml_node FindMention(const XmlPart& list, const char* attribute, std::string_view entry) {
    const std::filesystem::path base = "/xl";
    return list.Root().find_child([&](pugi::xml_node node) {
        return (base / Attribute(node, attribute)).lexically_normal().relative_path() == entry;
    });
}

// The chain knows a sheet by an id that has nothing to do with the number in its entry's name.
std::string SheetId(const ZipReader& archive, std::string_view sheetEntry) {
    const auto relationships = XmlPart::Load(archive, RelationshipsEntry);
    const auto workbook = XmlPart::Load(archive, WorkbookEntry);
    if (relationships && workbook) {
        const auto id = Attribute(FindMention(*relationships, "Target", sheetEntry), "Id");
        for (const pugi::xml_node sheet : Child(workbook->Root(), "sheets")) {
            for (const pugi::xml_attribute attribute : sheet.attributes()) {
                if (HasLocalName(attribute.name(), "id") && attribute.value() == id) {
                    return std::string(Attribute(sheet, "sheetId"));
                }
            }
        }
    }
    return "1";
}

// Returns whether any link was removed.
bool RemoveLinks(pugi::xml_node chain, const std::string& sheetId,
                 const std::set<CellReference>& cells) {
    bool removed = false;
    std::string sheet;  // a link that names no sheet is on that of the link before it
    std::string sheetOfLastKept;
    for (pugi::xml_node link = Child(chain, "c"), next; link; link = next) {
        next = NextSibling(link, "c");
        if (link.attribute("i")) sheet = Attribute(link, "i");

        const auto place = CellReference::Parse(Attribute(link, "r"));
        if (sheet == sheetId && place && cells.contains(*place)) {
            Erase(link);
            removed = true;
        } else if (sheet != sheetOfLastKept) {
            SetAttribute(link, "i", sheet);
            sheetOfLastKept = sheet;
        }
    }
    return removed;
}

// An empty chain is not valid either: it goes, with the two places that announce it.
EntryChanges RemoveChain(const ZipReader& archive) {
    EntryChanges changes = {{ChainEntry, std::nullopt}};
    for (const auto& [entry, attribute] :
         {std::pair(RelationshipsEntry, "Target"), std::pair(ContentTypesEntry, "PartName")}) {
        const auto list = XmlPart::Load(archive, entry);
        if (!list) continue;
        if (const pugi::xml_node mention = FindMention(*list, attribute, ChainEntry)) {
            Erase(mention);
            changes[entry] = list->Serialize();
        }
    }
    return changes;
}

}  // namespace

EntryChanges LeaveCalculationChain(const ZipReader& archive, std::string_view sheetEntry,
                                   const std::set<CellReference>& cells) {
    if (cells.empty()) return {};
    const auto chain = XmlPart::Load(archive, ChainEntry);
    if (!chain || !RemoveLinks(chain->Root(), SheetId(archive, sheetEntry), cells)) return {};
    if (!Child(chain->Root(), "c")) return RemoveChain(archive);
    return {{ChainEntry, chain->Serialize()}};
}

}  // namespace Brenlow::DIY
