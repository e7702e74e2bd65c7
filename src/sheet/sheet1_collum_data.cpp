/*
 * Reads a cell's visible text from its element and writes a new one back. Parse finds the place
 * and the type, and ReadText then follows the type to an inline string, a shared string or the
 * literal value. Set works the other way: it stores an integer literally and any other text as an
 * index into the shared strings. A null view marks a cell as missing, while an empty one is a
 * text.
 */
#include "sheet/sheet1_collum_data.h"

#include "sheet/cell_text.h"
#include "sheet/package/xml_part.h"
#include "sheet/sheet1_shared_data.h"
#include "sheet/sheet_context.h"
#include "sheet/string_item.h"

namespace Brenlow::DIY {
namespace {

constexpr std::string_view SharedType = "s";
constexpr std::string_view InlineType = "inlineStr";

// A null view for a cell that cannot be read.
std::string_view ReadText(SheetContext& sheet, pugi::xml_node cell, std::string_view type) {
    if (type == InlineType) return ReadStringItem(sheet.document, Child(cell, "is"));

    // Without a "v" element this is an empty view, not a null one, so the cell still counts as
    // readable.
    const std::string_view stored = sheet.document.TextOf(Child(cell, "v"));
    if (type != SharedType) return stored;

    const auto index = ParseInt32(stored);
    return index && *index >= 0 ? sheet.shareData.GetValue(*index) : std::string_view();
}

}  // namespace

std::optional<Sheet1CollumData> Sheet1CollumData::Parse(SheetContext& sheet, pugi::xml_node element,
                                                        CellReference implied) {
    // One pass over the attributes: this is where reading a large sheet spends its time.
    const char* reference = nullptr;
    std::string_view type;
    for (auto attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        if (name[0] == 'r' && name[1] == '\0') reference = attribute.value();
        if (name[0] == 't' && name[1] == '\0') type = attribute.value();
    }

    // A reference that is present but does not parse drops the cell; it does not fall back on
    // `implied`.
    const auto place = reference ? CellReference::Parse(reference) : implied;
    if (!place || place->column >= MaxColumns) return std::nullopt;

    Sheet1CollumData cell(element.internal_object(), *place);
    if (reference) cell._shareValue = ReadText(sheet, element, type);
    return cell;
}

std::string_view Sheet1CollumData::Position() const {
    return Attribute(pugi::xml_node(_element), "r");
}

std::string_view Sheet1CollumData::AttrS() const {
    return Attribute(pugi::xml_node(_element), "s");
}

std::string_view Sheet1CollumData::value() const {
    return Child(pugi::xml_node(_element), "v").child_value();
}

bool Sheet1CollumData::IsInt() const {
    return Attribute(pugi::xml_node(_element), "t") != SharedType;
}

void Sheet1CollumData::Set(SheetContext& sheet, std::string_view text) {
    const std::optional<int> index =
        ParseInt32(text) ? std::nullopt : std::optional(sheet.shareData.AddValue(text));
    // Copied before the old value is erased below, as `text` may be a view into it. "42" is stored
    // as it is; a word that AddValue puts at index 7 is stored as "7" with type "s".
    const std::string stored = index ? std::to_string(*index) : std::string(text);

    pugi::xml_node cell(_element);
    // Has to come before the formula is removed, which reads "r" to record the place.
    if (Position().empty()) SetAttribute(cell, "r", CellReference{Row, _collum}.ToString());
    // A new cell gets its style attribute even when the style is empty; this takes the empty one
    // off again.
    if (AttrS().empty()) cell.remove_attribute("s");

    // The type and the metadata of the old value go with it.
    sheet.formulas.Remove(cell);
    for (const char* attribute : {"t", "cm", "vm"}) cell.remove_attribute(attribute);
    for (const char* holder : {"v", "is"}) {
        while (const pugi::xml_node old = Child(cell, holder)) Erase(old);
    }

    if (index) SetAttribute(cell, "t", std::string(SharedType));
    sheet.document.Insert(cell, "v", cell.first_child()).text().set(stored.c_str());
    // Taken from the shared strings or the document, because `text` belongs to the caller and may
    // not last.
    _shareValue = index ? sheet.shareData.GetValue(*index) : value();
}

}  // namespace Brenlow::DIY
