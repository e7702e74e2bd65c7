#include "sheet/string_item.h"

#include "sheet/cell_text.h"
#include "sheet/package/xml_part.h"

namespace Brenlow::DIY {

std::string_view ReadStringItem(XmlPart& part, pugi::xml_node item) {
    // Nearly every string is one plain run, which needs no copy.
    if (const pugi::xml_node only = item.first_child();
        IsNamed(only, "t") && !only.next_sibling()) {
        const std::string_view stored = part.TextOf(only);
        if (stored.find(EscapeStart) == stored.npos) return stored;
    }

    std::string text;
    Walk(item, [&](pugi::xml_node node) {
        if (!IsNamed(node, "t")) return IsNamed(node, "rPh") ? Step::Over : Step::Into;
        text += UnescapeText(part.TextOf(node));
        return Step::Over;
    });
    return part.Keep(std::move(text));
}

void WriteStringItem(const XmlPart& part, pugi::xml_node item, std::string_view text) {
    pugi::xml_node run = part.Insert(item, "t");
    // Spreadsheet programs are free to trim a text that is not marked so.
    if (text.find_first_of(" \t\n\r") != text.npos) SetAttribute(run, "xml:space", "preserve");
    run.text().set(EscapeText(text).c_str());
}

}  // namespace Brenlow::DIY
