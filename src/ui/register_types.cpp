/*
 * Registers the UI components in one call, most of them through a function for each group.
 */
#include "ui/register_types.h"

#include "ui/data/color_default.h"
#include "ui/data/comp_ref_scriptable.h"
#include "ui/data/xml_info.h"
#include "ui/effects/register_types.h"
#include "ui/input/register_types.h"
#include "ui/reddot/register_types.h"
#include "ui/register_scrolling_types.h"
#include "ui/sorting/register_types.h"
#include "ui/text/register_types.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterUiTypes() {
    RegisterSortingTypes();
    RegisterTextTypes();
    RegisterEffectTypes();
    RegisterReddotTypes();
    RegisterInputTypes();
    // These three belong to no group with a function of its own, so they are registered here
    // directly.
    RegisterComponent<ColorDefault>();
    RegisterComponent<CompRefScriptable>();
    RegisterComponent<XmlInfo>();
    RegisterScrollingTypes();
}

}  // namespace Quenmar
