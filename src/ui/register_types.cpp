#include "ui/register_types.h"

#include "ui/data/color_default.h"
#include "ui/data/comp_ref_scriptable.h"
#include "ui/data/xml_info.h"
#include "ui/register_scrolling_types.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterUiTypes() {
    RegisterComponent<ColorDefault>();
    RegisterComponent<CompRefScriptable>();
    RegisterComponent<XmlInfo>();
    RegisterScrollingTypes();
}

}  // namespace Quenmar
