/*
 * Keeps paths and components as two parallel lists, as a template stores them, and joins them by
 * index into a map on request.
 */
#include "ui/data/comp_ref_scriptable.h"

using namespace Engine;

void CompRefScriptable::Describe(Fields<CompRefScriptable>& fields) {
    fields.Add("UIGroup", &CompRefScriptable::UIGroup);
    fields.Add("UIGroupName", &CompRefScriptable::UIGroupName);
    fields.Add("PrefabPath", &CompRefScriptable::PrefabPath);
    fields.Add("Preload", &CompRefScriptable::Preload);
    fields.Add("Paths", &CompRefScriptable::Paths);
    fields.Add("ComponentList", &CompRefScriptable::ComponentList);
}

CompRefScriptable::ComponentMap CompRefScriptable::Components() const {
    // Only the counts are compared: surplus components are ignored, and a null reference goes into
    // the map as it is. Without the test, three paths and two components would read past the end.
    if (ComponentList.size() < Paths.size()) {
        throw IndexError("{} has {} paths but {} components", ToString(), Paths.size(),
                         ComponentList.size());
    }
    ComponentMap components;
    for (std::size_t i = 0; i < Paths.size(); ++i) components[Paths[i]] = ComponentList[i];
    return components;
}
