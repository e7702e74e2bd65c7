#pragma once

#include <string>

#include "sheet/formulas.h"
#include "sheet/package/xml_fwd.h"

namespace Brenlow::DIY {

class Sheet1SharedData;

// What all rows and cells of one sheet work with.
struct SheetContext {
    XmlPart& document;
    Sheet1SharedData& shareData;
    std::string newCellStyle;  // empty for none
    Formulas formulas;
};

}  // namespace Brenlow::DIY
