#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sheet/package/xml_fwd.h"

namespace Brenlow::DIY {

// The workbook's table of shared strings. Other sheets index it too, so it only ever grows.
class Sheet1SharedData {
public:
    std::string Value;  // free for the caller's use

    explicit Sheet1SharedData(XmlPart& document);

    // Empty outside the table. Valid as long as the document.
    std::string_view GetValue(int index) const;

    // The index of the first entry with these very bytes, appended if there is none.
    int AddValue(std::string_view value);

private:
    void Reindex();
    int& SlotOf(std::string_view value);

    XmlPart& _document;
    std::vector<std::string_view> _valueArray;
    XmlElement _extensions = nullptr;  // must stay after the last entry

    // Indices into `_valueArray`, placed by their text's hash; filled by the first AddValue. A map
    // would allocate a node a string, which takes longer than reading the workbook did.
    std::vector<int> _slots;
};

}  // namespace Brenlow::DIY
