#pragma once

#include <string_view>

#include "sheet/package/xml_fwd.h"

namespace Brenlow::DIY {

// The text of a shared string's or an inline string's element: its runs joined and unescaped,
// without the phonetic ones. Valid while `part` holds the element.
std::string_view ReadStringItem(XmlPart& part, pugi::xml_node item);

// Fills a new, empty element of that kind.
void WriteStringItem(const XmlPart& part, pugi::xml_node item, std::string_view text);

}  // namespace Brenlow::DIY
